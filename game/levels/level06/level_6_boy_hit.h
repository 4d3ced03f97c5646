#pragma once

#include "game/core/hint_step.h"
#include "game/core/level_companion.h"
#include "game/levels/level06/level_6.h"

namespace ts {

template <class T>
class Describer;

// A tap on the boy that counts at the step of its id, once. The boy carries one of these
// for every step that is done by tapping him, all sharing his collider, which therefore
// stays.
class Level_6_BoyHit : public LevelCompanion<Level_6> {
  public:
    int myHintNumberValue = kNoHintStep;
    int id = 0;
    bool isMouseDown = false;

    void OnPointerPressed(const PointerEvent& event) override;

    static void Describe(Describer<Level_6_BoyHit>& d);
};

}  // namespace ts
