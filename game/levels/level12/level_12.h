#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/busy_guard.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// A man who tries to climb up to the girl's balcony falls at once, and the camera draws
// back to show the yard. Each thing dragged onto him appears under his feet and lifts him a
// little, with a line he says; the climbs after the seventh take him straight to the top.
// The ice cube freezes him and the banana makes him skid: either one drops him and loses
// the level, and neither can even be picked up before five climbs are done. Dragging off
// the cat's fur coat leaves the cat crying. After 10 s without a climb a hand points at a
// thing still unused, and the man thinks of it.
class Level_12 : public LevelScript {
  public:
    // The man's poses, in the numbers ChangeMan takes.
    enum ManPose { kIdle = 0, kClimb = 1, kSlipper = 2, kFreeze = 3, kWin = 4 };

    Ref<Transform> _mainManTrans;
    Ref<Transform> winPoint;
    Ref<SceneObject> manIdle;
    Ref<SceneObject> manClimb;
    Ref<SceneObject> manSlipper;
    Ref<SceneObject> manFreeze;
    Ref<SceneObject> manWin;
    Ref<SpriteRenderer> girlSprite;
    Sprite girlFail;
    Ref<SceneObject> fur;
    Ref<SceneObject> furCat;
    Ref<SceneObject> cryCat;
    Ref<SceneObject> man_Main;
    Ref<SceneObject> man_climb;
    Ref<SceneObject> man_fall;
    AudioClipPtr winClip;
    AudioClipPtr freezeFail;
    AudioClipPtr slipperFail;
    // Line n is said on the climb of hint step n; kWinVoice at the win.
    std::vector<AudioClipPtr> allVoiceOvers;

    static constexpr float kHelpSeconds = 10;
    static constexpr double kOpeningPictureSeconds = 1;
    static constexpr float kZoomSeconds = 1;
    static constexpr float kZoomFactor = 2;
    static constexpr Vec3 kCameraPlace{0, 0, -10};
    // Climbs before this many steps are done are a small step up; later ones reach the top.
    static constexpr int kSmallClimbs = 7;
    static constexpr Vec3 kClimbStep{0.12f, 0.9f, 0};
    static constexpr float kClimbSeconds = 1;
    static constexpr float kTopClimbSeconds = 2;
    // Traps cannot be handled until more steps than this are done.
    static constexpr int kTrapsLockedUpTo = 4;
    static constexpr double kTrapSeconds = 1;
    static constexpr float kFallToY = -20;
    static constexpr float kFallSpeed = 5;
    static constexpr double kFallSeconds = 2;
    static constexpr double kWinClipSeconds = 0.75;
    static constexpr double kWinVoiceSeconds = 0.5;
    static constexpr double kWinLastSeconds = 1;
    static constexpr int kWinVoice = 8;

    Level_12();

    void OnFirstFrame() override;

    // An accepted item: its feet object shows under the man, who climbs on it, or, for a
    // trap, freezes or skids and falls.
    void ManMoveOnObject(const Ref<SceneObject>& feetObj, bool isForDeath, bool isFreeze,
                         int myHintNumberValue);
    bool TrapsLocked() const { return totalSteps <= kTrapsLockedUpTo; }

    Sequence onWin() override;
    Sequence onDeath(float wait) override;

    static void Describe(Describer<Level_12>& d);

  protected:
    void OnGoalNotReached() override;

  private:
    void ChangeMan(int manType);
    Sequence Opening();
    Sequence Climb(BusyGuard busy, Ref<SceneObject> feetObj, int hintStep);
    Sequence Trap(Ref<SceneObject> feetObj, AudioClipPtr clip);
    void Say(int line);
};

}  // namespace ts
