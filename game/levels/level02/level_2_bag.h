#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "game/core/tap_target.h"

namespace ts {

// A bag that opens on a tap and shows what is inside; it opens once.
class Level_2_Bag : public TapTargetBase {
  public:
    AudioClipPtr soundClip;

    static void Describe(Describer<Level_2_Bag>& d) {
        TapTargetBase::Describe(d);
        d.Field("soundClip", &Level_2_Bag::soundClip);
    }

  protected:
    AudioClipPtr TapClip() const override { return soundClip; }
};

}  // namespace ts
