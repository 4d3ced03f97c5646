#pragma once

#include "engine/core/ref.h"
#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

// Starts the game-analytics service at launch. Persists across scene loads; a later
// instance destroys its own scene object.
class Analytics : public Script {
  public:
    static Ref<Analytics> instance;

    void OnCreated() override;

    static void Describe(Describer<Analytics>& d);
};

}  // namespace ts
