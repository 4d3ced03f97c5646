#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/physics2d/layers.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// A girl's home with thieves hidden all over it. The player uncovers them by dragging the
// right tool onto the right spot (the hammer breaks the vase) and by tapping what they hide
// behind, then catches each by tapping him: he joins the row of catches at the top, the
// girl cheers for a second, and one step counts. Catching them all wins. The level has no
// wrong move; only the countdown's give-up loses it.
class Level_11 : public LevelScript {
  public:
    // Kept with the level's other layers; nothing here casts against it.
    LayerMask doorLayer;
    // Entry k shows when the (k+1)-th thief is caught: at least maxTotalSteps of them.
    std::vector<Ref<SceneObject>> allCaughtThieves;
    Ref<SceneObject> simpleGirl;
    Ref<SceneObject> happyGirl;
    AudioClipPtr clickClip;
    // What a tap target plays when it has no sound of its own.
    AudioClipPtr thiefClip;

    static constexpr double kHappySeconds = 1;
    // The win waits this long, then both ends wait the two pauses after it: the win screen
    // is asked for 2.25 s after the last catch, the lose screen 1.5 s after the give-up.
    static constexpr double kWinPauseSeconds = 0.75;
    static constexpr double kEndPauseSeconds = 0.5;
    static constexpr double kEndHoldSeconds = 1;

    // One more thief caught: his picture in the row, the bar, the win test, the girl happy.
    void ShowCaughtThiefs();
    // The girl back to her usual self.
    void OffHappyGirl();

    Sequence onWin() override;
    Sequence onDeath(float wait) override;

    static void Describe(Describer<Level_11>& d);
};

}  // namespace ts
