#pragma once

#include <typeindex>

#include "engine/core/object.h"

namespace ts {

class SceneObject;
class Transform;
struct TypeInfo;

class Component : public Object {
  public:
    SceneObject& object() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Registered type of this component; null for types that were never registered.
    const TypeInfo* Type() const;

    // Lifecycle, for every component. Created: once, at the object's first activation in
    // the hierarchy. Activated / deactivated: on every change of "active in hierarchy".
    // Destroyed: when the component or its object is destroyed.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}

    bool created() const { return created_; }

  protected:
    virtual void OnEnabledChanged() {}

  private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
};

}  // namespace ts
