#pragma once

#include "game/core/tap_target.h"
#include "game/levels/level15/level_15.h"

namespace ts {

// Something in the room that answers one tap (the sleeping cat, the curtains) with the
// level's click sound. It counts no step, and it still answers once the level is over.
class Level_15_ClickOpen : public TapTarget<Level_15> {
  public:
    static void Describe(Describer<Level_15_ClickOpen>& d) { TapTarget::Describe(d); }

  protected:
    AudioClipPtr TapClip() const override { return level->clickClip; }
};

}  // namespace ts
