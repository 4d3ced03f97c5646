#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// A man at the foot of a wall, a window high above him. Every ladder part dropped on the
// ladder stacks on top of the last one (kPartHeight each) and the man climbs onto it; the
// rotten part stacks too, but then the ladder shakes and falls with him, and the level is
// lost. Items that are not ladder parts only change the scene so that more parts can be
// reached. With the last part the man reaches the window: the girl looks out, he is amazed,
// and the ladder shakes and drops him all the same before the win screen.
class Level_10 : public LevelScript {
  public:
    Ref<Transform> manTransform;
    Ref<Transform> ladderTransform;
    // The man's poses; exactly one shows (ChangeMan).
    Ref<SceneObject> simpleMan;
    Ref<SceneObject> animatedMan;
    Ref<SceneObject> fellMan;
    Ref<SceneObject> ohMan;
    Ref<SceneObject> windowMaskObj;
    AudioClipPtr bodyDropClip;
    AudioClipPtr CloudClip;
    AudioClipPtr clickClip;
    AudioClipPtr shakeLadderClip;
    AudioClipPtr goldAppearClip;
    AudioClipPtr doitClip;
    // Entry n is said a moment after the ladder part of hint step n.
    std::vector<AudioClipPtr> voiceOvers;

    enum Pose { Standing = 0, Climbing = 1, Fallen = 2, Amazed = 3 };

    static constexpr float kPartHeight = 0.55f;
    static constexpr float kClimbSeconds = 1;
    static constexpr double kVoiceDelaySeconds = 0.5;
    static constexpr double kWinStartSeconds = 0.75;
    static constexpr double kAtWindowSeconds = 0.5;
    static constexpr double kBeforeFallSeconds = 0.5;
    static constexpr float kShakeDegrees = 5;
    static constexpr float kShakeSeconds = 0.1f;
    static constexpr int kShakeLoops = 5;
    static constexpr double kShakeToFallSeconds = 0.5;
    static constexpr float kFallenDegrees = -65;
    static constexpr float kFallSeconds = 0.5f;
    static constexpr double kFallToGroundSeconds = 0.5;
    static constexpr double kOnGroundSeconds = 1;

    void OnFirstFrame() override;

    // Shows pose `val` (a Pose; anything else is Standing) and hides the other three.
    void ChangeMan(int val);
    // The man climbs to local height nextPos and stands again there unless the level is won.
    void ManUpwardStep(float nextPos);
    // The height of the next ladder part: one part above the last.
    float NextPartHeight() const { return static_cast<float>(totalSteps) * kPartHeight; }
    // The win test of a placed part, then the part's voice line (hint step `hint`); both
    // only while the level is playing.
    void CheckWinCondition(int hint);

    Sequence onWin() override;
    Sequence onDeath(float wait) override;

    static void Describe(Describer<Level_10>& d);

  private:
    Sequence VoiceLine(int hint);
    // The ladder shakes, falls over and drops the man, then `end` (the result screen); the
    // last part of both the win and the failure.
    Sequence LadderFall(std::function<void()> end);
};

}  // namespace ts
