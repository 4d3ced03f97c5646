/*
 * Runs the theft of one item at a time. A tap enters ThiefInAction, which takes the busy guard and
 * either fails the level or moves the guard into Take, so a second tap is turned away while an
 * item flies. The step count picks the box and places the strip, which makes the position of
 * CountStep within Take matter.
 */
#include "game/levels/level16/level_16.h"

#include <cstddef>
#include <utility>

#include "engine/core/describe.h"
#include "engine/tween/tweens.h"
#include "game/core/box_strip.h"
#include "game/core/hint_step.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

Level_16::Level_16() {
    timerToHelp = kHelpSeconds;
}

void Level_16::OnFirstFrame() {
    BeginLevel();
    StartIdleHelp(kHelpSeconds);
}

void Level_16::OnUpdate() {
    LevelScript::OnUpdate();
    // At the help step with 45 s on the clock, the timer is set back to 1 s whenever it runs out;
    // once 30 s or less are left it may stay at zero and the help can qualify.
    if (IsPlaying() && InputAllowed() && timerToHelp <= 0 && HelpWaitsForTheClock())
        timerToHelp = kHelpRecheckSeconds;
}

bool Level_16::HelpWaitsForTheClock() const {
    return !helpIndicatorIDs.empty() && totalSteps == kHelpStep && _Timer &&
           _Timer->timerTime > kHelpClockSeconds;
}

bool Level_16::IdleHelpQualifies(std::size_t index) const {
    return totalSteps == kHelpStep && !HelpWaitsForTheClock() &&
           LevelScript::IdleHelpQualifies(index);
}

void Level_16::OnGoalNotReached() {
    timerToHelp = kHelpSeconds;
}

void Level_16::ThiefInAction(Ref<SceneObject> itemInScene, Ref<SceneObject> myMark,
                             Ref<SpriteRenderer> boxItem, bool isForDeath, int myHintNumberValue) {
    BusyGuard busy = BusyGuard::Begin(*this);
    if (!busy) return;
    if (isForDeath) {
        // Caught: nothing is taken any more.
        busy.Keep();
        FailAfterScene(0);
        return;
    }
    StartSequence(Take(std::move(busy), std::move(itemInScene), std::move(myMark),
                       std::move(boxItem), myHintNumberValue));
}

Sequence Level_16::Take(BusyGuard busy, Ref<SceneObject> g, Ref<SceneObject> m,
                        Ref<SpriteRenderer> s, int n) {
    RestartIdleHelp(kHelpSeconds);
    SetActive(g, true);
    if (g) {
        if (auto* picture = g->GetComponent<SpriteRenderer>()) picture->sortingOrder = kFlyingOrder;
        Tweens::Scale(g->transform(), kGrownScale, kGrowSeconds);
    }
    // Scrolls by the count before this item; the second call, after CountStep, moves on to the new
    // count.
    ScrollStrip();
    if (n != kNoHintStep && n >= 0 && static_cast<std::size_t>(n) < stepsVoices.size())
        PlayLevelSound(stepsVoices[static_cast<std::size_t>(n)]);
    co_await Wait(kGrowSeconds);

    // Has to come before CountStep: with three items packed totalSteps is 3, and allBoxesItems[3]
    // is the fourth box, the next empty one.
    Transform* landing = NextLandingPoint();
    // If anything is missing the flight is skipped, but the waits and the step still follow, so
    // the item counts all the same.
    if (g && landing && s) PackIntoBox(*g, *landing, s->pixelSize().y, kIntoBoxSeconds);
    co_await Wait(kIntoBoxSeconds);

    CountStep();
    ScrollStrip();
    SetActive(m, true);
    if (boySweat) {
        // At once, even over the last item's fade.
        Tweens::Kill(*boySweat);
        boySweat->color.a = 1;
    }
    co_await Wait(kMarkSeconds);

    if (boySweat) Tweens::Fade(*boySweat, 0, kSweatFadeSeconds);
    // The win check waits until the mark has been on show for kMarkSeconds. The guard goes last,
    // so no other item can be taken between the count and the check.
    ShowProgress();
    CheckWinCondition();
    busy.Release();
}

Transform* Level_16::NextLandingPoint() const {
    if (totalSteps < 0 || static_cast<std::size_t>(totalSteps) >= allBoxesItems.size())
        return nullptr;
    const Ref<Transform>& box = allBoxesItems[static_cast<std::size_t>(totalSteps)];
    return box && box->childCount() > 0 ? box->GetChild(0) : nullptr;
}

// The ts:: is needed: a plain ScrollStrip in here would find this member and hide the free
// function.
void Level_16::ScrollStrip() {
    if (_contentTrans) ts::ScrollStrip(*_contentTrans, totalSteps, kStripLimit);
}

// The thief's last word on the loot, then the win screen.
Sequence Level_16::onWin() {
    co_await Wait(kWinVoiceDelay);
    // Needs at least 13 entries, as kWinVoice is 12; with a shorter list the win is silent but
    // takes just as long.
    if (static_cast<std::size_t>(kWinVoice) < stepsVoices.size())
        PlayLevelSound(stepsVoices[kWinVoice]);
    co_await Wait(kWinVoiceSeconds);
    ShowWin(1);
}

void Level_16::Describe(Describer<Level_16>& d) {
    LevelScript::Describe(d);
    LevelScript::DescribeIdleHelp(d);
    d.Field("shovelLayer", &Level_16::shovelLayer)
        .Field("allBoxesItems", &Level_16::allBoxesItems)
        .Field("_contentTrans", &Level_16::_contentTrans)
        .Field("boySweat", &Level_16::boySweat)
        .Field("stepsVoices", &Level_16::stepsVoices)
        .Field("succes_1", &Level_16::succes_1)
        .Field("succes_2", &Level_16::succes_2);
}

}  // namespace ts
