#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/type_info.h"

namespace ts {

// Gives a scene script one shared instance per scene: `UIManager::Instance()`.
//
// The registered instance is held weakly, so once its scene object is destroyed (a scene
// change destroys everything not kept) it counts as none and the next lookup finds or makes
// the new scene's own.
//
// Registration runs when a derived script is created: a script that finds another instance
// registered destroys its whole scene object. A script that was already registered by a
// lookup (some other script read Instance() before this one's creation ran, for instance
// from an earlier object of the same scene file) is the registered instance itself and
// stays: destroying it would throw away the scene's own, configured copy for nothing.
// Scenes should still not read a singleton before it exists; when no object of the type
// was active yet, the lookup makes a bare one and the scene's own copy then gives way to it.
template <class T>
class AbstractSingleton : public Script {
  public:
    // The registered instance; else the first active T in the loaded scenes; else a new scene
    // object named after T carrying a new T. Never null while an engine runs.
    static T* Instance() {
        if (T* registered = Registered()) return registered;
        Engine& engine = Engine::Current();
        if (T* found = engine.FindObjectOfType<T>()) {
            s_Instance = found;
            return found;
        }
        SceneObject& holder = engine.CreateObject(TypeName());
        T& made = holder.AddComponent<T>();
        s_Instance = &made;
        return &made;
    }

    // The registered instance if there is one, without looking further.
    static T* Registered() { return static_cast<T*>(s_Instance.get()); }

    void OnCreated() final {
        AbstractSingleton* registered = s_Instance.get();
        if (registered && registered != this) {
            Engine::Current().Destroy(object());
            return;
        }
        s_Instance = this;
        OnSingletonCreated();
    }

  protected:
    // The creation hook of a derived singleton; runs only for the instance that stays.
    virtual void OnSingletonCreated() {}

    ~AbstractSingleton() override {
        // An engine torn down with its objects frees them without destroying them first;
        // the weak handle must not outlive the memory it points at.
        if (s_Instance.Identity() == this) s_Instance = nullptr;
    }

  private:
    static std::string TypeName() {
        const TypeInfo* info = TypeRegistry::Instance().Find(typeid(T));
        return info ? info->name : typeid(T).name();
    }

    static inline Ref<AbstractSingleton> s_Instance;
};

}  // namespace ts
