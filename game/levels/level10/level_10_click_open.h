#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/tap_target.h"
#include "game/levels/level10/level_10.h"

namespace ts {

// A hiding place of the yard that opens once to a tap (a bush, a tree, a chest), with its
// own sound or else the level's click. It reacts even once the level has ended.
class Level_10_ClickOpen : public TapTarget<Level_10> {
  public:
    AudioClipPtr mySoundClip2;

    static void Describe(Describer<Level_10_ClickOpen>& d) {
        TapTarget::Describe(d);
        d.Field("mySoundClip2", &Level_10_ClickOpen::mySoundClip2);
    }

  protected:
    AudioClipPtr TapClip() const override { return mySoundClip2 ? mySoundClip2 : level->clickClip; }
};

}  // namespace ts
