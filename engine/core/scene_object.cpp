/*
 * Carries objects and components through creation, activation, deactivation and destruction.
 * RefreshActivation is the centre: it derives the wanted state from construction, the object's own
 * switch and its parent, runs the component hooks, then goes on to the children. Hooks may switch
 * or destroy what is being walked, so it iterates over copies and checks again after calls.
 * Destruction here runs hooks and marks things dead but does not free them.
 */
#include "engine/core/scene_object.h"

#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/core/type_info.h"

namespace ts {

SceneObject::SceneObject(Engine& engine, std::string name, std::unique_ptr<Transform> transform)
    : engine_(engine), name_(std::move(name)) {
    if (!transform) transform = std::make_unique<Transform>();
    transform->owner_ = this;
    transform_ = transform.get();
    // Pushed before anything else can be added, which makes the transform the first component.
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

Scene* SceneObject::scene() const {
    const SceneObject* root = this;
    while (root->transform_->parent()) root = &root->transform_->parent()->object();
    // Only the root's field is read, so moving a subtree under another root changes its scene
    // without updating each object.
    return root->scene_;
}

SceneObject* SceneObject::parentObject() const {
    Transform* p = transform_->parent();
    return p ? &p->object() : nullptr;
}

std::string SceneObject::Path() const {
    SceneObject* p = parentObject();
    return (p ? p->Path() : std::string()) + "/" + name_;
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // On an inactive object the component only joins the list; RefreshActivation runs OnCreated at
    // the first activation.
    if (activeInHierarchy_) {
        c.created_ = true;
        c.OnCreated();
        // OnCreated may have destroyed the component or switched the object off, and then it must
        // not be activated.
        if (c.IsAlive() && activeInHierarchy_) ActivateComponent(c);
    }
    return c;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    OnEnabledChanged();
}

const TypeInfo* Component::Type() const {
    return TypeRegistry::Instance().Find(typeid(*this));
}

void SceneObject::ActivateComponent(Component& c) {
    if (auto* script = dynamic_cast<Script*>(&c)) {
        // A disabled script is passed over here; enabling it later runs the same steps through
        // OnEnabledChanged.
        if (!script->enabled()) return;
        script->OnActivated();
        if (script->IsAlive() && !script->started_) engine_.QueueFirstFrame(*script);
    } else {
        c.OnActivated();
    }
}

void SceneObject::SetActive(bool active) {
    if (!IsAlive() || activeSelf_ == active) return;
    // The switch is stored even under an inactive parent and takes effect once that parent becomes
    // active.
    activeSelf_ = active;
    RefreshActivation();
}

void SceneObject::RefreshActivation() {
    if (!IsAlive()) return;
    SceneObject* parent = parentObject();
    bool want = constructed_ && activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    if (want != activeInHierarchy_) {
        activeInHierarchy_ = want;
        std::vector<Component*> snapshot;
        for (auto& c : components_)
            if (c->IsAlive()) snapshot.push_back(c.get());
        for (Component* c : snapshot) {
            if (!c->IsAlive()) continue;
            // A hook may have switched the object back through a nested refresh; the rest of this
            // pass is then out of date and is dropped.
            if (activeInHierarchy_ != want) break;
            if (want) {
                if (!c->created_) {
                    c->created_ = true;
                    c->OnCreated();
                    if (!c->IsAlive() || !activeInHierarchy_) continue;
                }
                ActivateComponent(*c);
            } else {
                auto* script = dynamic_cast<Script*>(c);
                if (!script || script->enabled()) c->OnDeactivated();
                // Disabling a script does not stop its sequences, so they are stopped here
                // whatever `enabled` says.
                if (script) engine_.StopSequencesOf(*script);
            }
        }
    }
    // Children are visited even if this object did not change; one already in the right state runs
    // no hooks. The copy guards against hooks that change the child list.
    std::vector<Transform*> children = transform_->children();
    for (Transform* child : children)
        if (child->IsAlive()) child->object().RefreshActivation();
}

void SceneObject::DestroyComponentNow(Component& c) {
    if (!c.IsAlive()) return;
    auto* script = dynamic_cast<Script*>(&c);
    if (activeInHierarchy_ && (!script || script->enabled())) c.OnDeactivated();
    if (script) engine_.StopSequencesOf(*script);
    // A component that never saw OnCreated gets no OnDestroyed either.
    if (c.created_) c.OnDestroyed();
    c.MarkDead();
}

void SceneObject::DestroyNow() {
    if (!IsAlive()) return;
    // Deactivation hooks first, for the whole subtree, as a parent being switched off.
    constructed_ = false;
    RefreshActivation();
    std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) child->object().DestroyNow();
    for (auto& c : components_) {
        if (!c->IsAlive()) continue;
        if (auto* script = dynamic_cast<Script*>(c.get())) engine_.StopSequencesOf(*script);
        if (c->created_) c->OnDestroyed();
        c->MarkDead();
    }
    // Marked last, so Refs to this object still work inside the OnDestroyed hooks of its children
    // and components.
    MarkDead();
}

}  // namespace ts
