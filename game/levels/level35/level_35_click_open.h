#pragma once

#include "engine/core/describe.h"
#include "game/core/tap_target.h"
#include "game/levels/level35/level_35.h"

namespace ts {

// Something at sea that opens once to a tap (the gift, the cloud), showing what it hid. It
// asks nothing of the level: it still reacts while her scene plays and after the end. It
// counts no step; what it leads to is its onComplete in scene data.
class Level_35_ClickOpen : public TapTarget<Level_35> {
  public:
    static void Describe(Describer<Level_35_ClickOpen>& d) { TapTarget::Describe(d); }
};

}  // namespace ts
