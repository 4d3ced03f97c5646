/*
 * Plays the blowing duel: Opening shows the volleys and then starts the idle help, after which
 * each accepted thing enters through BlowEffect. That counts the blow at once and leaves the
 * pictures to _blow. An ordinary blow pushes the caterpillar and then tests for the win, while a
 * trap goes straight to the failure. The girl's poses are separate objects, so each step switches
 * one on and another off.
 */
#include "game/levels/level02/level_2.h"

#include "engine/core/describe.h"
#include "engine/tween/tweens.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

namespace {

constexpr float kHelpSeconds = 5;
constexpr float kVolleyX = 1.3f;
constexpr float kVolleySeconds = 1.5f;
// The opening leaves the caterpillar at -1.3. Eleven pushes of 0.236 add 2.596 and bring it to
// 1.296, almost the 1.3 of the other side.
constexpr float kBlowPush = 0.236f;

}  // namespace

Level_2::Level_2() {
    timerToHelp = kHelpSeconds;
    CountStepsWith(blowSteps, totalBlowSteps);
}

void Level_2::OnFirstFrame() {
    StartSequence(Opening());
}

// The other girl blows the caterpillar over, ours blows it back, and the other girl blows
// it over once more; then it is the player's turn.
Sequence Level_2::Opening() {
    // The waits add up to 1.5 + 1.5 + 1.5 + 0.5 + 1.5 = 6.5 seconds before the help clip plays and
    // the idle help starts.
    BeginLevel();
    SetActive(secondGirlHelp, true);
    SetActive(myGirlBlow, true);
    SetActive(myGirlSimple, false);
    co_await Wait(1.5);

    PlayLevelSound(blowClip);
    if (caterPillar) Tweens::MoveX(*caterPillar, -kVolleyX, kVolleySeconds).Ease(Ease::Linear);
    co_await Wait(kVolleySeconds);

    SetActive(secondGirlHelp, false);
    PlayLevelSound(blowClip);
    if (caterPillar) Tweens::MoveX(*caterPillar, kVolleyX, kVolleySeconds).Ease(Ease::Linear);
    if (blowFxRender) blowFxRender->SetEnabled(true);
    co_await Wait(kVolleySeconds);

    if (blowFxRender) blowFxRender->SetEnabled(false);
    SetActive(secondGirlHelp, true);
    co_await Wait(0.5);

    PlayLevelSound(blowClip);
    if (caterPillar) Tweens::MoveX(*caterPillar, -kVolleyX, kVolleySeconds).Ease(Ease::Linear);
    co_await Wait(kVolleySeconds);

    SetActive(secondGirlHelp, false);
    SetActive(myGirlSimple, true);
    SetActive(myGirlBlow, false);
    PlayLevelSound(helpClip);
    StartIdleHelp(kHelpSeconds);
}

void Level_2::BlowEffect(Ref<SceneObject> blowObj, bool isDeathObj) {
    // Counted before the animation, so TrapsOpen already holds while the seventh blow is still
    // being shown.
    CountStep();
    StartSequence(_blow(blowObj, isDeathObj));
}

Sequence Level_2::_blow(Ref<SceneObject> blowObj, bool isDeathObj) {
    RestartIdleHelp(kHelpSeconds);
    co_await NextFrame();
    if (isDeathObj) {
        isDeath = true;
        HideCaterpillar();
        SetActive(myGirlFail_1, true);
        SetActive(myGirlSimple, false);
        SetActive(blowObj, true);
        co_await Wait(0.5);
        SetActive(myGirlFail_1, false);
        SetActive(myGirlFail_2, true);
        FailAfterScene(0);
        // Leaving here skips the win test, so a trap used as the last blow does not win through
        // this path even though the count is full.
        co_return;
    }
    SetActive(blowObj, true);
    if (blowFxRender) blowFxRender->SetEnabled(true);
    SetActive(myGirlBlow, true);
    SetActive(myGirlSimple, false);
    // Relative, so each push adds to where the caterpillar stands, whereas the opening volleys go
    // to fixed places.
    if (caterPillar)
        Tweens::MoveX(*caterPillar, kBlowPush, timeForBlow).Relative().Ease(Ease::Linear);
    co_await Wait(timeForBlow);
    if (blowFxRender) blowFxRender->SetEnabled(false);
    SetActive(blowObj, false);
    SetActive(myGirlSimple, true);
    SetActive(myGirlBlow, false);
    // The bar follows the blows only while the level plays: a trap's blow shows nowhere.
    if (IsPlaying()) ShowProgress();
    CheckWinCondition();
}

void Level_2::OnGoalNotReached() {
    // _blow restarted the help when the thing was dropped. Setting the timer again after the blow
    // measures the 5 seconds from its end, about timeForBlow later.
    timerToHelp = kHelpSeconds;
}

void Level_2::BeforeWin() {
    HideCaterpillar();
    SetActive(otherGirlFail, true);
    SetActive(otherGirlSimple, false);
    PlayLevelSound(ughClip);
}

void Level_2::OnFail(float) {
    FailAtOnce();
}

Sequence Level_2::onWin() {
    SetActive(myGirlWin, true);
    SetActive(myGirlSimple, false);
    co_await Wait(2);
    ShowWin(1);
}

// A trap's failure has played its pictures already; only a caller's own lead-in waits.
Sequence Level_2::onDeath(float wait) {
    // With a wait of 0 the lose screen is asked for after 2 seconds, with 1.5 after 3.5 seconds.
    if (wait > 0) co_await Wait(wait);
    co_await Wait(2);
    ShowLose(0);
}

void Level_2::HideCaterpillar() {
    // Switches off the parent, so whatever else hangs under it disappears too. Without a parent
    // nothing is hidden.
    if (caterPillar && caterPillar->parent()) caterPillar->parent()->object().SetActive(false);
}

void Level_2::Describe(Describer<Level_2>& d) {
    LevelScript::Describe(d);
    LevelScript::DescribeIdleHelp(d);
    d.Field("blowFxRender", &Level_2::blowFxRender)
        .Field("myGirlSimple", &Level_2::myGirlSimple)
        .Field("myGirlBlow", &Level_2::myGirlBlow)
        .Field("myGirlFail_1", &Level_2::myGirlFail_1)
        .Field("myGirlFail_2", &Level_2::myGirlFail_2)
        .Field("myGirlWin", &Level_2::myGirlWin)
        .Field("otherGirlSimple", &Level_2::otherGirlSimple)
        .Field("otherGirlFail", &Level_2::otherGirlFail)
        .Field("secondGirlHelp", &Level_2::secondGirlHelp)
        .Field("caterPillar", &Level_2::caterPillar)
        .Field("totalBlowSteps", &Level_2::totalBlowSteps)
        .Field("timeForBlow", &Level_2::timeForBlow)
        .Field("ughClip", &Level_2::ughClip)
        .Field("helpClip", &Level_2::helpClip)
        .Field("blowClip", &Level_2::blowClip);
}

}  // namespace ts
