#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/physics2d/layers.h"
#include "game/core/busy_guard.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// A strongman shows off to a girl whose eyes blink now and then. Every thing dropped on him
// he takes in his hand and lifts: his arm pumps three times, he grunts and goes red, the
// girl beams and one lift is counted. The more he has lifted, the bigger his arm (four
// sizes). Ten lifts win: the two become a loving couple. The beans are no weight at all:
// they make him break wind, the girl is disgusted and the level is lost.
class Level_20 : public LevelScript {
  public:
    // Kept for the scene data; nothing here is dug or shovelled.
    LayerMask shovelLayer;
    Ref<SceneObject> Man_Idle;
    Ref<SceneObject> Man_Death;
    // Turned by the pumping; it carries the arm sizes and the hand.
    Ref<Transform> manArm;
    Ref<SceneObject> Man_Arm_1;
    Ref<SceneObject> Man_Arm_2;
    Ref<SceneObject> Man_Arm_3;
    Ref<SceneObject> Man_Arm_4;
    Ref<SceneObject> Girl_Idle;
    Ref<SceneObject> Girl_Death;
    Ref<SceneObject> Girl_Smile;
    Ref<SceneObject> Girl_blink_Obj;
    Ref<SceneObject> Win_Scene;
    Ref<SceneObject> redFace;
    AudioClipPtr gruntClip;
    AudioClipPtr loveClip;
    AudioClipPtr fartClip;

    static constexpr float kPumpAngle = -20;
    static constexpr float kPumpLegSeconds = 0.25f;
    // Three pumps up and down: the arm ends where it started.
    static constexpr int kPumpLegs = 6;
    static constexpr double kStrainSeconds = 1;
    static constexpr double kSmileSeconds = 0.5;
    static constexpr double kBeforeCoupleSeconds = 0.5;
    static constexpr double kCoupleSeconds = 3.5;
    static constexpr double kGirlDisgustedAfterSeconds = 0.35;
    static constexpr double kLoseSceneSeconds = 2;

    void OnFirstFrame() override;

    // An item reached the man: he lifts `itemInHand_1`, or the deadly one loses the level.
    // The step number is the item's hint step, which the lift does not need.
    void ManInAction(Ref<SceneObject> itemInHand_1, bool isForDeath, int myHintNumberValue);
    Sequence onWin() override;
    Sequence onDeath(float wait) override;

    // The arm size (1 to 4) shown once `lifts` lifts are done.
    static int ArmStageAfter(int lifts);

    static void Describe(Describer<Level_20>& d);

  private:
    Sequence Opening();
    Sequence Lift(BusyGuard busy, Ref<SceneObject> inHand, bool isForDeath);
    void ShowArmStage(int stage);
};

}  // namespace ts
