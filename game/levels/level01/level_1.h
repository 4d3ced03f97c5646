#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_player.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// A girl high up on a building ties a rope out of whatever the player hands her: every
// accepted item hangs one more piece below the last and she climbs down to its end. The
// camera follows her one floor down every second piece, the window she leaves closes its
// blind, and after the tenth piece she drops into a truck full of money that drives off.
// The level counts rope pieces instead of steps, writes no "Level_Complete", and has no
// failure of its own: only the countdown's give-up loses it, with the lose screen at once.
class Level_1 : public LevelScript {
  public:
    Level_1();

    // Units per second of her climb, of the camera's moves and of her landing.
    float girlMoveSpeed = 1;
    Ref<Transform> _girlTransform;
    // The rope's lower end: she climbs towards it and the next piece hangs from it.
    Ref<Transform> lastPosition;
    // The play scene's camera when left empty; placed at camStartHeight on the first frame,
    // up by the girl's window.
    Ref<Transform> camTransform;
    float camStartHeight = 0;
    int ropeNumber = 0;
    int totalRopeNumber = 10;
    std::vector<Ref<TweenPlayer>> wheelsAnims;
    Ref<TweenPlayer> truckAnim;
    Ref<Transform> truckPos;
    Ref<SceneObject> mainPose;
    Ref<SceneObject> truckPose;
    // Window blinds in the order she passes them; each closes by hiding its children.
    std::vector<Ref<SceneObject>> allBlinders;
    int blinder = 0;
    AudioClipPtr FemaleSigh;
    AudioClipPtr helpClip;
    AudioClipPtr Money;
    AudioClipPtr wowClip;
    AudioClipPtr Truck;
    AudioClipPtr socksClip;
    AudioClipPtr hairClip;
    AudioClipPtr doorClip;
    AudioClipPtr babyClip;

    // Squared distance under which she is on the rope's end.
    static constexpr float kArrivedSqr = 9.9999994e-11f;
    static constexpr float kSnapDistance = 0.1f;
    static constexpr float kFloorDrop = -8;
    static constexpr float kFinalCamHeight = 2.5f;

    void OnFirstFrame() override;
    // Her climb; the win is tested once she is on the rope's end.
    void OnUpdate() override;
    Sequence onWin() override;
    // The give-up: the lose screen at once.
    void OnFail(float wait) override;
    // A piece was accepted: the bar, and every second piece the camera and a blind.
    void CheckCam();
    Sequence BlinderAnimate();
    void HelpSound();

    static void Describe(Describer<Level_1>& d);

  private:
    Sequence StartSequenceSigh();
    void ClimbTowardsRopeEnd();
};

}  // namespace ts
