/*
 * Runs a climb from its opening scene to a win or a fall. An accepted item enters through
 * ManMoveOnObject, which takes the busy guard and starts one of two timed sequences: Climb, which
 * releases the guard at its end, or Trap, which leaves it held. The step count decides how far a
 * climb goes, and Climb adds to it only once the move is over. onWin and onDeath play the endings
 * on fixed waits before the result screen.
 */
#include "game/levels/level12/level_12.h"

#include <cstddef>
#include <utility>

#include "engine/core/camera.h"
#include "engine/core/describe.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tweens.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

Level_12::Level_12() {
    timerToHelp = kHelpSeconds;
}

void Level_12::OnFirstFrame() {
    StartSequence(Opening());
}

// All poses go off before one comes on, so two never show together; an unknown number gives the
// idle pose.
void Level_12::ChangeMan(int manType) {
    const Ref<SceneObject>* poses[] = {&manIdle, &manClimb, &manSlipper, &manFreeze, &manWin};
    for (const Ref<SceneObject>* pose : poses) SetActive(*pose, false);
    switch (manType) {
        case kClimb:
            SetActive(manClimb, true);
            break;
        case kSlipper:
            SetActive(manSlipper, true);
            break;
        case kFreeze:
            SetActive(manFreeze, true);
            break;
        case kWin:
            SetActive(manWin, true);
            break;
        default:
            SetActive(manIdle, true);
            break;
    }
}

// He tries the wall, drops off it, and the camera draws back to show the whole yard.
Sequence Level_12::Opening() {
    BeginLevel();
    ChangeMan(kIdle);
    co_await Wait(kOpeningPictureSeconds);
    SetActive(man_fall, true);
    SetActive(man_climb, false);
    co_await Wait(kOpeningPictureSeconds);
    SetActive(man_Main, true);
    SetActive(man_fall, false);
    // The zoom doubles whatever size the camera has (5 becomes 10). Without a main camera it is
    // skipped, and the idle help still starts.
    if (Camera* camera = Camera::Main()) {
        Tweens::LocalMove(camera->transform(), kCameraPlace, kZoomSeconds);
        Tweens::CameraSize(*camera, camera->orthographicSize * kZoomFactor, kZoomSeconds);
    }
    StartIdleHelp(kHelpSeconds);
}

void Level_12::ManMoveOnObject(const Ref<SceneObject>& feetObj, bool isForDeath, bool isFreeze,
                               int myHintNumberValue) {
    // An item arriving while another is acted on gets no guard and is dropped here. Climb takes
    // the guard by move, to hold it through its waits.
    BusyGuard busy = BusyGuard::Begin(*this);
    if (!busy) return;
    if (isForDeath) {
        // He never moves again: the fall ends the level.
        busy.Keep();
        ChangeMan(isFreeze ? kFreeze : kSlipper);
        StartSequence(Trap(feetObj, isFreeze ? freezeFail : slipperFail));
        if (girlSprite) girlSprite->sprite = girlFail;
    } else {
        ChangeMan(kClimb);
        StartSequence(Climb(std::move(busy), feetObj, myHintNumberValue));
    }
    // The sequence is already started, so an item without a feet object still lifts or drops the
    // man.
    if (!feetObj) return;
    feetObj->SetActive(true);
    if (feetObj == fur) {
        SetActive(cryCat, true);
        SetActive(furCat, false);
    }
}

Sequence Level_12::Climb(BusyGuard busy, Ref<SceneObject> feetObj, int hintStep) {
    RestartIdleHelp(kHelpSeconds);
    Say(hintStep);
    // Read once, before the step counts, so the move and the wait agree. With 0 to 6 steps done he
    // rises 0.9 each time, 6.3 over seven climbs; with 7 done he goes to winPoint and the wait is
    // 2 s, not 1.
    const bool smallClimb = totalSteps < kSmallClimbs;
    if (_mainManTrans) {
        if (smallClimb) {
            Tweens::Move(*_mainManTrans, kClimbStep, kClimbSeconds).Relative().Ease(Ease::Linear);
        } else if (winPoint) {
            Tweens::Move(*_mainManTrans, *winPoint, kTopClimbSeconds).Ease(Ease::Linear);
        }
    }
    co_await Wait(smallClimb ? kClimbSeconds : kTopClimbSeconds);
    SetActive(feetObj, false);
    // Idle is set before the step counts, so it cannot replace the pose of a win. The guard goes
    // last.
    ChangeMan(kIdle);
    StepCompleted();
    busy.Release();
}

Sequence Level_12::Trap(Ref<SceneObject> feetObj, AudioClipPtr clip) {
    PlayLevelSound(clip);
    co_await Wait(kTrapSeconds);
    SetActive(feetObj, false);
    FailAfterScene(0);
}

void Level_12::OnGoalNotReached() {
    timerToHelp = kHelpSeconds;
}

// A number below zero or past the end of the list is silent.
void Level_12::Say(int line) {
    if (line >= 0 && static_cast<std::size_t>(line) < allVoiceOvers.size())
        PlayLevelSound(allVoiceOvers[static_cast<std::size_t>(line)]);
}

// The waits add up to 2.25 s before the win screen.
Sequence Level_12::onWin() {
    ChangeMan(kWin);
    PlayLevelSound(winClip);
    co_await Wait(kWinClipSeconds);
    Say(kWinVoice);
    co_await Wait(kWinVoiceSeconds);
    co_await Wait(kWinLastSeconds);
    ShowWin(1);
}

// Frozen stiff whatever tripped him, he drops out of the picture.
Sequence Level_12::onDeath(float wait) {
    timerToHelp = kHelpSeconds;
    co_await Wait(wait);
    ChangeMan(kFreeze);
    if (_mainManTrans) {
        _mainManTrans->SetParent(&transform());
        // At 5 units a second he drops about 10 in the 2 s wait: from height 0, the lose screen
        // comes up with him still falling.
        Tweens::MoveY(*_mainManTrans, kFallToY, kFallSpeed).SpeedBased().Ease(Ease::Linear);
    }
    co_await Wait(kFallSeconds);
    ShowLose(0);
}

void Level_12::Describe(Describer<Level_12>& d) {
    LevelScript::Describe(d);
    LevelScript::DescribeIdleHelp(d);
    d.Field("_mainManTrans", &Level_12::_mainManTrans)
        .Field("winPoint", &Level_12::winPoint)
        .Field("manIdle", &Level_12::manIdle)
        .Field("manClimb", &Level_12::manClimb)
        .Field("manSlipper", &Level_12::manSlipper)
        .Field("manFreeze", &Level_12::manFreeze)
        .Field("manWin", &Level_12::manWin)
        .Field("girlSprite", &Level_12::girlSprite)
        .Field("girlFail", &Level_12::girlFail)
        .Field("fur", &Level_12::fur)
        .Field("furCat", &Level_12::furCat)
        .Field("cryCat", &Level_12::cryCat)
        .Field("man_Main", &Level_12::man_Main)
        .Field("man_climb", &Level_12::man_climb)
        .Field("man_fall", &Level_12::man_fall)
        .Field("winClip", &Level_12::winClip)
        .Field("freezeFail", &Level_12::freezeFail)
        .Field("slipperFail", &Level_12::slipperFail)
        .Field("allVoiceOvers", &Level_12::allVoiceOvers);
}

}  // namespace ts
