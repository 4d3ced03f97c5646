#pragma once

#include "game/core/tap_target.h"
#include "game/levels/level21/level_21.h"

namespace ts {

// Something in the room that opens once to a tap, such as the gift with the guitar in it.
// It counts no step, and having no busy state to wait for, it asks only the input gate.
class Level_21_ClickOpen : public TapTarget<Level_21> {
  public:
    static void Describe(Describer<Level_21_ClickOpen>& d) { TapTarget::Describe(d); }
};

}  // namespace ts
