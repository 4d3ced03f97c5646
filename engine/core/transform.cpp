/*
 * Derives world poses from local ones by recursing up the parents, and edits the tree they rest
 * on. No world value is cached, so a getter's cost grows with depth, and the world setters convert
 * back into the parent's space before storing. Reparenting runs Detach, then Attach, and must keep
 * parent_ in step with the child and root lists. Child hooks run last, when the tree is consistent
 * again, because they execute script code.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/script.h"

namespace ts {

Transform& Component::transform() const {
    return owner_->transform();
}

Transform::~Transform() = default;

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Scales first, then rotates, then translates; InverseTransformPoint undoes the same steps in
// reverse. At position (10, 0, 0) with scale 2 and no rotation, local (1, 0, 0) gives (12, 0, 0).
Vec3 Transform::TransformPoint(Vec3 local) const {
    return position() + rotation() * Vec3::Scale(lossyScale(), local);
}

// A zero scale has no inverse, so that axis becomes 0 instead of spreading infinity or NaN into
// stored values.
static float SafeDiv(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 d = rotation().Inverse() * (world - position());
    Vec3 s = lossyScale();
    return {SafeDiv(d.x, s.x), SafeDiv(d.y, s.y), SafeDiv(d.z, s.z)};
}

void Transform::SetPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

void Transform::SetRotation(Quat q) {
    localRotation_ = parent_ ? (parent_->rotation().Inverse() * q).Normalized() : q.Normalized();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : object().scene()->roots;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    object().engine_.MarkHierarchyChanged();
    HierarchyChanged();
    auto& list = parent_ ? parent_->children_ : object().scene()->roots;
    std::erase(list, this);
    // Clamped after the erase, so the index counts places among the remaining siblings: with three
    // children, 5 becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    if (parent_) parent_->ChildrenChanged();
}

void Transform::ChildrenChanged() {
    SceneObject& o = object();
    // By index: a hook may add components.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        // Tested on every pass, since the previous hook may have destroyed or deactivated this
        // object.
        if (!o.IsAlive() || !o.activeInHierarchy()) return;
        auto* script = dynamic_cast<Script*>(o.components_[i].get());
        if (script && script->IsAlive() && script->enabled() && script->created())
            script->OnChildrenChanged();
    }
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Leading, trailing and doubled slashes give empty parts, so "/A//B" finds the same as
        // "A/B". An empty path returns this transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->IsAlive() && c->object().IsAlive() && c->object().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

// Only takes this out of the list that holds it; parent_ keeps its old value until the caller
// replaces it.
void Transform::Detach() {
    object().engine_.MarkHierarchyChanged();
    HierarchyChanged();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else if (Scene* scene = object().scene()) {
        std::erase(scene->roots, this);
    }
}

void Transform::Attach(Transform* parent, int index) {
    object().engine_.MarkHierarchyChanged();
    HierarchyChanged();
    auto& list = parent ? parent->children_ : object().scene()->roots;
    parent_ = parent;
    // An index out of range, such as the -1 from SetParent, appends.
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, this);
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // The world pose must be read before Detach, while it still derives from the old parent.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    Transform* oldParent = parent_;
    SceneObject& obj = object();
    Scene* scene = obj.scene();
    Detach();
    parent_ = nullptr;
    obj.scene_ = scene;
    Attach(parent, -1);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        if (parent) {
            // Divided axis by axis: world scale 6 under a parent scale of 2 stores 3.
            Vec3 ps = parent->lossyScale();
            localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y),
                           SafeDiv(worldScale.z, ps.z)};
        } else {
            localScale_ = worldScale;
        }
    }
    // Activation is refreshed before the hooks because ChildrenChanged skips objects that are
    // inactive in the hierarchy.
    obj.RefreshActivation();
    if (oldParent) oldParent->ChildrenChanged();
    if (parent) parent->ChildrenChanged();
}

}  // namespace ts
