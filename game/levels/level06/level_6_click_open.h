#pragma once

#include "game/core/tap_target.h"

namespace ts {

// Something of the doorway that reacts once to a tap, such as the mat that hides the key.
// What the tap leads to is its onComplete in scene data.
class Level_6_ClickOpen : public TapTargetBase {
  public:
    static void Describe(Describer<Level_6_ClickOpen>& d) { TapTargetBase::Describe(d); }
};

}  // namespace ts
