#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/tap_target.h"
#include "game/levels/level03/level_3.h"

namespace ts {

// Something of the room that reacts once to a tap with its own sound: the window that
// lets the wind in, the vase. What follows is its onComplete.
class Level_3_Window : public TapTarget<Level_3> {
  public:
    AudioClipPtr tableClip;

    static void Describe(Describer<Level_3_Window>& d) {
        TapTarget::Describe(d);
        d.Field("tableClip", &Level_3_Window::tableClip);
    }

  protected:
    AudioClipPtr TapClip() const override { return tableClip; }
};

}  // namespace ts
