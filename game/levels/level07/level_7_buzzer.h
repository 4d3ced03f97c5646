#pragma once

#include "game/core/level_companion.h"
#include "game/levels/level07/level_7.h"

namespace ts {

template <class T>
class Describer;

// The red button on the wall: a press calls the police, and the level is lost.
class Level_7_Buzzer : public LevelCompanion<Level_7> {
  public:
    void OnPointerPressed(const PointerEvent& event) override;

    static void Describe(Describer<Level_7_Buzzer>& d) { LevelCompanion::Describe(d); }
};

}  // namespace ts
