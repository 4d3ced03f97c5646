#pragma once

#include "game/core/tap_target.h"
#include "game/levels/level17/level_17.h"

namespace ts {

// Something of the kitchen that opens once to a tap, such as the toolbox with tools inside.
// It counts no step; it waits while the chef is busy.
class Level_17_ClickOpen : public TapTarget<Level_17> {
  public:
    static void Describe(Describer<Level_17_ClickOpen>& d) { TapTarget::Describe(d); }

  protected:
    bool LevelAllows() const override { return !level->IsBusy(); }
};

}  // namespace ts
