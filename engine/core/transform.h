#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ts {

// Position, rotation and scale relative to the parent; children in sibling order.
// World values are derived on demand by walking up the parents (no skew is modelled:
// a rotated parent with non-uniform scale is approximated by scaling along its axes).
class Transform : public Component {
  public:
    Transform() = default;
    ~Transform() override;

    // Whether this is the UI's RectTransform. The UI asks it of every transform below a
    // canvas at every phase, where a cast would cost more than the layout itself.
    bool isRect() const { return isRect_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    void SetLocalRotation(Quat q) { localRotation_ = q.Normalized(); }
    void SetLocalEulerAngles(Vec3 e) { localRotation_ = Quat::Euler(e); }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    Vec3 lossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    // Keeps the world pose unless keepWorld is false; a null parent is the scene root.
    void SetParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform* ancestor) const;
    Transform* Find(std::string_view path) const;  // "A/B" below this transform

    // Grows whenever any transform, in any engine, gains, loses or reorders a child or
    // changes parent, so that work derived from the hierarchy can tell it still holds.
    static std::uint64_t hierarchyVersion() {
        return hierarchyVersion_.load(std::memory_order_relaxed);
    }

  protected:
    struct RectTag {};
    explicit Transform(RectTag) : isRect_(true) {}

  private:
    friend class SceneObject;
    friend class Engine;
    void Attach(Transform* parent, int index);
    void Detach();
    // Runs OnChildrenChanged of the active, enabled scripts on this object.
    void ChildrenChanged();
    static void HierarchyChanged() { hierarchyVersion_.fetch_add(1, std::memory_order_relaxed); }

    inline static std::atomic<std::uint64_t> hierarchyVersion_{0};

    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    bool isRect_ = false;
};

}  // namespace ts
