/*
 * Runs the lifting level as timed sequences. An item dropped on the man starts a lift, which holds
 * the level busy while it shows the effort, counts the step, picks the arm size from the new count
 * and tests for the win. The deadly item skips all that and goes straight to the failure. The win
 * and the loss are sequences of their own, which end by showing the result.
 */
#include "game/levels/level20/level_20.h"

#include <utility>

#include "engine/core/describe.h"
#include "engine/tween/tweens.h"
#include "game/core/blink_loop.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

void Level_20::OnFirstFrame() {
    StartSequence(Opening());
}

// The girl starts blinking a frame in, and goes on for as long as the level lives.
Sequence Level_20::Opening() {
    BeginLevel();
    co_await Wait(0);
    StartSequence(BlinkLoop({Girl_blink_Obj}));
}

void Level_20::ManInAction(Ref<SceneObject> itemInHand_1, bool isForDeath, int) {
    BusyGuard busy = BusyGuard::Begin(*this);
    // Without a guard no lift starts. Otherwise the sequence takes the guard over, because the
    // busy state has to outlast this call.
    if (busy) StartSequence(Lift(std::move(busy), std::move(itemInHand_1), isForDeath));
}

Sequence Level_20::Lift(BusyGuard busy, Ref<SceneObject> inHand, bool isForDeath) {
    co_await NextFrame();
    if (isForDeath) {
        // Nothing moves him again.
        busy.Keep();
        FailAfterScene(0);
        co_return;
    }
    SetActive(inHand, true);
    // Six legs of 0.25 s take 1.5 s, the same as the strain (1 s) and the smile (0.5 s) together,
    // so the item leaves his hand as the arm comes to rest.
    if (manArm)
        Tweens::LocalRotate(*manArm, Vec3{0, 0, kPumpAngle}, kPumpLegSeconds)
            .Loops(kPumpLegs, LoopType::Yoyo);
    PlayLevelSound(gruntClip);
    SetActive(redFace, true);
    co_await Wait(kStrainSeconds);
    CountStep();
    // The count comes before the choice of arm, so the third lift already shows size 2.
    ShowArmStage(ArmStageAfter(totalSteps));
    SetActive(Girl_Smile, true);
    co_await Wait(kSmileSeconds);
    SetAllActive({redFace, Girl_Smile, inHand}, false);
    ShowProgress();
    CheckWinCondition();
    co_await NextFrame();
    // After the last lift the level stays busy, so no further item is taken while the win plays.
    if (totalSteps < maxTotalSteps)
        busy.Release();
    else
        busy.Keep();
}

int Level_20::ArmStageAfter(int lifts) {
    // Lifts 1 and 2 give size 1, 3 and 4 size 2, 5 to 7 size 3, and from 8 on it stays at size 4.
    if (lifts <= 2) return 1;
    if (lifts <= 4) return 2;
    if (lifts <= 7) return 3;
    return 4;
}

void Level_20::ShowArmStage(int stage) {
    SetActive(Man_Arm_1, stage == 1);
    SetActive(Man_Arm_2, stage == 2);
    SetActive(Man_Arm_3, stage == 3);
    SetActive(Man_Arm_4, stage == 4);
}

// The strongman and the girl make way for the two of them in love.
Sequence Level_20::onWin() {
    co_await Wait(kBeforeCoupleSeconds);
    SetActive(Win_Scene, true);
    PlayLevelSound(loveClip);
    SetAllActive({Man_Idle, Man_Death, Girl_Idle, Girl_Death}, false);
    co_await Wait(kCoupleSeconds);
    ShowWin(1);
}

// He breaks wind; a moment later the girl turns away in disgust.
Sequence Level_20::onDeath(float wait) {
    co_await Wait(wait);
    PlayLevelSound(fartClip);
    SetActive(Man_Death, true);
    SetActive(Man_Idle, false);
    // She follows him by 0.35 s, and the result comes 2 s after that.
    co_await Wait(kGirlDisgustedAfterSeconds);
    SetActive(Girl_Death, true);
    SetActive(Girl_Idle, false);
    co_await Wait(kLoseSceneSeconds);
    ShowLose(0);
}

void Level_20::Describe(Describer<Level_20>& d) {
    LevelScript::Describe(d);
    d.Field("shovelLayer", &Level_20::shovelLayer)
        .Field("Man_Idle", &Level_20::Man_Idle)
        .Field("Man_Death", &Level_20::Man_Death)
        .Field("manArm", &Level_20::manArm)
        .Field("Man_Arm_1", &Level_20::Man_Arm_1)
        .Field("Man_Arm_2", &Level_20::Man_Arm_2)
        .Field("Man_Arm_3", &Level_20::Man_Arm_3)
        .Field("Man_Arm_4", &Level_20::Man_Arm_4)
        .Field("Girl_Idle", &Level_20::Girl_Idle)
        .Field("Girl_Death", &Level_20::Girl_Death)
        .Field("Girl_Smile", &Level_20::Girl_Smile)
        .Field("Girl_blink_Obj", &Level_20::Girl_blink_Obj)
        .Field("Win_Scene", &Level_20::Win_Scene)
        .Field("redFace", &Level_20::redFace)
        .Field("gruntClip", &Level_20::gruntClip)
        .Field("loveClip", &Level_20::loveClip)
        .Field("fartClip", &Level_20::fartClip);
}

}  // namespace ts
