#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// The level the game's tests play: light the lamp and open the window (taps), put the key
// in the door and the apple in the basket (drags). Those four steps win it; tapping the
// bomb, or giving up when the countdown has run out, fails it.
class Level_Test : public LevelScript {
  public:
    // Shown while the win plays out, and while the failure does.
    Ref<SceneObject> celebration;
    Ref<SceneObject> explosion;
    AudioClipPtr winSound;
    AudioClipPtr failSound;

    // The kid cheers for a moment before the win screen.
    static constexpr double kCelebrationSeconds = 1.5;

    Sequence onWin() override;
    Sequence onDeath(float wait) override;

    static void Describe(Describer<Level_Test>& d);
};

}  // namespace ts
