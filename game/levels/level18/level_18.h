#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/physics2d/layers.h"
#include "engine/tween/animator.h"
#include "game/core/busy_guard.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// A boy who just stands there, blinking, and asks to be knocked over. Everything dropped
// on him makes him fall: the standing boy gives way to a falling one who tumbles down and
// out of the picture laughing, with the thing that tripped him, then he stands again and
// says so. Ten falls win. The trimmer also cuts his hair a second after it is taken, and
// from then on both boys wear the short cut. Some things of the room only do a little
// scene of their own when tapped; the deadly one loses the level. A few seconds without a
// fall and a ring shows round the next thing to give him.
class Level_18 : public LevelScript {
  public:
    // Kept for the scene data; nothing is dug or swept here.
    LayerMask shovelLayer;
    bool isTrimmer = false;
    Ref<SceneObject> standBoy;
    Ref<SceneObject> standBoy_Head_Simple;
    Ref<SceneObject> standBoy_Head_Trimmered;
    Ref<SceneObject> fallBoy;
    Ref<SceneObject> fallBoy_Head_Simple;
    Ref<SceneObject> fallBoy_Head_Trimmered;
    // Kept for the scene data: the fall is tweened by the level itself.
    Ref<Animator> fallBoyAnimator;
    Ref<SceneObject> happyFace;
    Ref<SceneObject> eyeBlink;
    AudioClipPtr slipClip;
    AudioClipPtr helpClip;
    // Entry n is said as the fall of hint step n begins.
    std::vector<AudioClipPtr> voiceOvers;
    // Entry n modulo their number is said when the boy of hint step n stands again.
    std::vector<AudioClipPtr> voiceOversBack;

    static constexpr float kHelpSeconds = 5;
    static constexpr float kFirstHelpSeconds = 1;
    static constexpr double kOpeningSeconds = 1;
    // The help voice comes with the second blink.
    static constexpr int kHelpVoiceBlink = 1;
    static constexpr double kTrimmerSeconds = 1;
    static constexpr double kBeforeSlipSeconds = 0.25;
    // The happy face shows from the second move on.
    static constexpr int kHappyFromMove = 1;

    // One move of the fall: where the falling boy goes (local), how far he turns, how long.
    struct FallMove {
        Vec3 to;
        float angle;
        float seconds;
    };
    static constexpr std::array<FallMove, 4> kFallMoves{{
        {{-0.2f, -0.78f, 0}, -15, 0.25f},
        {{-0.81f, -1.9f, 0}, -29, 0.25f},
        {{-0.96f, -5.17f, 0}, -18, 0.25f},
        {{-0.96f, -17, 0}, 0, 0.5f},
    }};

    Level_18();

    void OnFirstFrame() override;

    // Something was dropped on the boy: he falls with `itemInHand_1` shown beside him, and
    // the voice of hint step `myHintNumberValue`.
    void ManInAction(Ref<SceneObject> itemInHand_1, int myHintNumberValue);
    // The trimmer was taken: the hair is short a second later.
    void Trimmer();
    void _Trimmer();

    static void Describe(Describer<Level_18>& d);

  private:
    Sequence Opening();
    Sequence Fall(BusyGuard busy, Ref<SceneObject> h, int n);
    // Shows the head of the hair cut now, hides the other.
    void ShowHead(const Ref<SceneObject>& simple, const Ref<SceneObject>& trimmered);
    void PlayVoice(const std::vector<AudioClipPtr>& voices, int index);
};

}  // namespace ts
