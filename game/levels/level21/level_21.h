#pragma once

#include <cstddef>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/physics2d/layers.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// A tired man comes home to a dark, bare room. Each thing dropped where it belongs changes
// the room around him: its own pictures come on and off, and the thing itself goes. The
// things that count are ten; the pillow only sends him to nap on the couch, and the alarm
// clock that wakes him shows up then. The bone looks like the dog while it is carried.
// After the tenth the man dances. Nothing here loses the level but the countdown's
// give-up. After 10 s without progress the help points at the next unfinished step, except
// while he naps on the pillow.
class Level_21 : public LevelScript {
  public:
    // Kept for the scene data; nothing here digs.
    LayerMask shovelLayer;
    Ref<SceneObject> man_1;
    Ref<SceneObject> man_2;
    // The final pose, which replaces the other two at the win.
    Ref<SceneObject> man_3;
    AudioClipPtr winClip;
    // While it shows, the help stays away.
    Ref<SceneObject> pillowObj;

    static constexpr float kHelpSeconds = 10;
    static constexpr double kOpeningSeconds = 5;
    static constexpr double kWinPoseDelaySeconds = 0.5;
    static constexpr double kWinPoseSeconds = 1.5;

    Level_21();

    void OnFirstFrame() override;
    void OnUpdate() override;

    // After every accepted drop (and for scene events): the help hides and counts its
    // 10 s again.
    void BubbleStatus();
    Sequence onWin() override;

    static void Describe(Describer<Level_21>& d);

  protected:
    // A step that does not win gives the help its 10 s again.
    void OnGoalNotReached() override;
    // Nothing shows when the pillow was out as the count ran out, until the count runs out
    // again without it.
    bool IdleHelpQualifies(std::size_t index) const override;

  private:
    Sequence Opening();
    bool PillowShows() const;

    // Whether the pillow showed in the last frame the help was still counting down.
    bool pillowAtRunOut_ = false;
};

}  // namespace ts
