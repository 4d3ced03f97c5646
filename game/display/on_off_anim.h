#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"

namespace ts {

template <class T>
class Describer;

// Makes two groups of objects blink against each other, `timeInBetween` seconds each way.
class On_Off_Anim : public Script {
  public:
    std::vector<Ref<SceneObject>> on_Objs;
    std::vector<Ref<SceneObject>> off_Objs;
    float timeInBetween = 0.05f;

    void OnFirstFrame() override;
    // Deactivation ends the blinking; a later activation starts it again from the "on" side.
    void OnActivated() override;

    static void Describe(Describer<On_Off_Anim>& d);

  private:
    Sequence Blink();

    SequenceHandle blinking;
};

}  // namespace ts
