#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/tap_target.h"
#include "game/levels/level05/level_5.h"

namespace ts {

// A hiding place of the girls' room that opens once to a tap (a cupboard, a box, a gift),
// with a second sound when it has one.
class Level_5_ClickOpen : public TapTarget<Level_5> {
  public:
    AudioClipPtr mySoundClip2;

    static void Describe(Describer<Level_5_ClickOpen>& d) {
        TapTarget::Describe(d);
        d.Field("mySoundClip2", &Level_5_ClickOpen::mySoundClip2);
    }

  protected:
    bool LevelAllows() const override;
    void OnTapped() override;
};

}  // namespace ts
