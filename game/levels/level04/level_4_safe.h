#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/tap_target.h"

namespace ts {

// The safe in the corner: one tap unlocks it and shows the valuables kept inside. It asks
// nothing of the level, so it opens even while the level plays out its end.
class Level_4_Safe : public TapTargetBase {
  public:
    AudioClipPtr safeLock;

    static void Describe(Describer<Level_4_Safe>& d) {
        TapTargetBase::Describe(d);
        d.Field("safeLock", &Level_4_Safe::safeLock);
    }

  protected:
    AudioClipPtr TapClip() const override { return safeLock; }
};

}  // namespace ts
