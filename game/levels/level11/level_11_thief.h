#pragma once

#include "game/core/hint_step.h"
#include "game/core/level_companion.h"
#include "game/levels/level11/level_11.h"

namespace ts {

template <class T>
class Describer;

// A thief out of his hiding place: a tap catches him. He leaves the scene with the level's
// clickClip and reports his hint step; the level counts him, unless it has already ended.
class Level_11_Thief : public LevelCompanion<Level_11> {
  public:
    int myHintNumberValue = kNoHintStep;

    void OnPointerPressed(const PointerEvent& event) override;

    static void Describe(Describer<Level_11_Thief>& d);
};

}  // namespace ts
