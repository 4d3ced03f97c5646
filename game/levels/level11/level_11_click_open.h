#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/tap_target.h"
#include "game/levels/level11/level_11.h"

namespace ts {

// Something a thief hides behind that gives way to a tap (a curtain, a wardrobe door), once.
// It plays its own sound, or the level's thiefClip, and counts nothing; a win or a failure
// does not stop it.
class Level_11_ClickOpen : public TapTarget<Level_11> {
  public:
    AudioClipPtr mySoundClip2;

    static void Describe(Describer<Level_11_ClickOpen>& d) {
        TapTarget::Describe(d);
        d.Field("mySoundClip2", &Level_11_ClickOpen::mySoundClip2);
    }

  protected:
    AudioClipPtr TapClip() const override { return mySoundClip2 ? mySoundClip2 : level->thiefClip; }
};

}  // namespace ts
