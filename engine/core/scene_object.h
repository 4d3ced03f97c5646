/*
 * Declares the node of the scene tree. It owns its components, while parent and children are
 * reached through its Transform. Lookups skip dead components and match with dynamic_cast, so
 * asking for a base type also finds derived ones, in the order they were added. Construction and
 * the steps that change activation or destroy are private, left to the friend classes.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace ts {

class Engine;
struct Scene;

// A named node of a scene: a Transform (always the first component) plus components.
class SceneObject : public Object {
  public:
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    Transform& transform() const { return *transform_; }
    // The scene of this object's root.
    Scene* scene() const;

    // The object's own switch; activeInHierarchy is the effective state. An object switched on
    // under an inactive parent reads true here and false there.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        // On an active object Adopt runs OnCreated and activation before returning, so the
        // component may already have acted, or even be dead, when the caller gets the reference.
        // Constructor arguments are the only way to set it up before those hooks.
        Adopt(std::move(owned));
        return ref;
    }
    // Adds a component made elsewhere (by a registered factory, for instance).
    Component& Adopt(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search for its whole branch, as nothing below it can be
        // active in the hierarchy.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->object().template GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        // Starts with this object, not its parent, and does not care whether the objects on the
        // way are active.
        for (const SceneObject* o = this; o; o = o->parentObject())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // Includes components already marked dead, so callers walking this list have to test IsAlive
    // themselves.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    SceneObject* parentObject() const;
    // "/Root/Child/Grandchild"
    std::string Path() const;
    bool IsConstructed() const { return constructed_; }

  private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    SceneObject(Engine& engine, std::string name, std::unique_ptr<Transform> transform);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        // Applies the same pruning as GetComponentInChildren, and adds an object's own matches
        // before those of its children.
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_->children())
            child->object().CollectInChildren(out, includeInactive);
    }
    void RefreshActivation();
    void ActivateComponent(Component& c);
    void DestroyNow();
    void DestroyComponentNow(Component& c);

    Engine& engine_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true, so the first refresh after construction sees
    // a change and runs the hooks.
    bool activeInHierarchy_ = false;
    // While false, RefreshActivation keeps the object inactive whatever its switch says;
    // DestroyNow clears it to force deactivation.
    bool constructed_ = false;
    bool keptAcrossLoads_ = false;
    // Consulted only on a root object; for others scene() climbs to the root first.
    Scene* scene_ = nullptr;
    // Non-owning shortcut to the transform held in components_.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace ts
