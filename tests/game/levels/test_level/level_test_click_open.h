#pragma once

#include "game/core/tap_target.h"
#include "tests/game/levels/test_level/level_test.h"

namespace ts {

// Something of the test level that reacts once to a tap: the lamp, the window, the bomb.
// What the tap leads to (a step, the failure) is its onComplete in scene data.
class Level_Test_ClickOpen : public TapTarget<Level_Test> {
  public:
    static void Describe(Describer<Level_Test_ClickOpen>& d) { TapTarget::Describe(d); }

  protected:
    bool LevelAllows() const override;
};

}  // namespace ts
