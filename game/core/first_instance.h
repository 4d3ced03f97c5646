#pragma once

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace ts {

// The services that live across scene loads keep their first instance: a later copy (each
// scene carries one, so a run may start in any scene) destroys its own object. Returns
// whether `self` is the instance that stays.
template <class T>
bool KeepFirstInstance(Ref<T>& instance, T& self) {
    Engine& engine = Engine::Current();
    if (instance && instance.get() != &self) {
        engine.Destroy(self.object());
        return false;
    }
    instance = &self;
    engine.KeepAcrossLoads(self.object());
    return true;
}

}  // namespace ts
