#pragma once

#include "game/core/tap_target.h"
#include "game/levels/level20/level_20.h"

namespace ts {

// Something of the gym that opens once to a tap, such as the crate with heavy things
// inside. It counts no step; it waits while the man lifts.
class Level_20_ClickOpen : public TapTarget<Level_20> {
  public:
    static void Describe(Describer<Level_20_ClickOpen>& d) { TapTarget::Describe(d); }

  protected:
    bool LevelAllows() const override { return !level->IsBusy(); }
};

}  // namespace ts
