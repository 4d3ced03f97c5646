#include "game/levels/level13/level_13.h"

#include <utility>

#include "engine/core/describe.h"
#include "engine/tween/tweens.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

namespace {

// Entry `index` of a row of girls, or empty when the row is shorter.
Ref<SceneObject> GirlAt(const std::vector<Ref<SceneObject>>& row, int index) {
    if (index < 0 || index >= static_cast<int>(row.size())) return {};
    return row[static_cast<std::size_t>(index)];
}

}  // namespace

Level_13::Level_13() {
    timerToHelp = kHelpSeconds;
}

void Level_13::OnFirstFrame() {
    BeginLevel();
    StartIdleHelp(kHelpSeconds);
}

void Level_13::ManTieGirl(const Ref<SceneObject>& tie, bool isForDeath, bool Shovel) {
    BusyGuard busy = BusyGuard::Begin(*this);
    if (!busy) return;
    if (isForDeath) {
        // Bitten, the boy never moves again: the bite ends the level.
        busy.Keep();
        StartSequence(Bitten());
        return;
    }
    if (Shovel) {
        StartSequence(Dig(std::move(busy)));
        return;
    }
    if (tie && tie == hammock) {
        SetActive(hammockBoy_2, true);
        SetActive(hammockBoy_1, false);
        PlayLevelSound(bodyFallClip);
    } else if (tie && tie == belt) {
        SetActive(BoyPajama, true);
        SetActive(BoyPant, false);
    }
    StartSequence(Tie(std::move(busy), tie));
}

// He dashes off in a puff of smoke, ties the next dancer out of sight, and is back.
Sequence Level_13::Tie(BusyGuard busy, Ref<SceneObject> tie) {
    RestartIdleHelp(kHelpSeconds);
    SetActive(_smoke, true);
    if (_boyTrans && _boyTiePosition) Tweens::Move(*_boyTrans, *_boyTiePosition, kDashSeconds);
    PlayLevelSound(ropeTwirl);
    co_await Wait(kDashSeconds);
    if (_boyTrans) _boyTrans->object().SetActive(false);
    co_await Wait(kHiddenSeconds);

    SetActive(GirlAt(allDancingGirls, totalSteps), false);
    const Ref<SceneObject> caught = GirlAt(allCaughtGirls, totalSteps);
    SetActive(caught, true);
    if (tie && caught && caught->transform().childCount() > 0) {
        // The tie keeps the pose it was drawn with for the girl.
        tie->transform().SetParent(caught->transform().GetChild(0), false);
        tie->transform().SetLocalPosition(Vec3{});
        tie->SetActive(true);
    }
    if (_boyTrans) _boyTrans->object().SetActive(true);
    SetActive(_smoke, false);
    if (_dancingGroup) Tweens::LocalMoveY(*_dancingGroup, kGroupDrop, kGroupDropSeconds).Relative();
    if (_boyTrans && _boyActualPosition)
        Tweens::Move(*_boyTrans, *_boyActualPosition, kDashSeconds);
    StepCompleted();
    busy.Release();
}

// Digging takes a second and counts no step: it only opens up the sand.
Sequence Level_13::Dig(BusyGuard busy) {
    RestartIdleHelp(kHelpSeconds);
    PlayLevelSound(digClip);
    SetActive(_animatedDhowel, true);
    co_await Wait(kDigSeconds);
    SetActive(_animatedDhowel, false);
    SetActive(showelAfter, true);
    SetActive(showelBefore, false);
    busy.Release();
}

// The crab grips him and he writhes on the spot until the lose screen (the swing outlives
// the level and ends with its scene).
Sequence Level_13::Bitten() {
    PlayLevelSound(biteClip);
    SetActive(BoyCrabObj, true);
    if (_boyTrans)
        Tweens::Rotate(*_boyTrans, Vec3{0, 0, -kBiteAngle}, kFirstBiteSeconds).Ease(Ease::Linear);
    co_await Wait(kFirstBiteSeconds);
    if (_boyTrans)
        Tweens::Rotate(*_boyTrans, Vec3{0, 0, kBiteAngle}, kBiteSwingSeconds)
            .Ease(Ease::Linear)
            .Loops(-1, LoopType::Yoyo);
    co_await Wait(kBittenSeconds);
    FailAfterScene(0);
}

void Level_13::OnGoalNotReached() {
    timerToHelp = kHelpSeconds;
}

bool Level_13::HelpLooksAt(std::size_t index) const {
    switch (index) {
        case 0:
            return totalSteps > kFirstHelpAfterSteps;
        case 1:
            return totalSteps == kShovelHelpSteps && showelBefore && showelBefore->activeSelf();
        default:
            return true;
    }
}

// The help walks its records in order: a record it does not look at ends the walk, one
// whose step is solved hands on to the next, and the first unsolved one it looks at shows.
bool Level_13::IdleHelpQualifies(std::size_t index) const {
    for (std::size_t i = 0; i < index; ++i)
        if (!HelpLooksAt(i) || !HintCompleted(helpIndicatorIDs[i].hintVal)) return false;
    return HelpLooksAt(index) && !HintCompleted(helpIndicatorIDs[index].hintVal);
}

Sequence Level_13::onWin() {
    SetActive(BoyWin, true);
    SetActive(BoyPant, false);
    SetActive(BoyPajama, false);
    SetActive(BoyTorso, false);
    co_await Wait(kWinPictureSeconds);
    co_await Wait(kWinLastSeconds);
    ShowWin(1);
}

void Level_13::Describe(Describer<Level_13>& d) {
    LevelScript::Describe(d);
    LevelScript::DescribeIdleHelp(d);
    d.Field("shovelLayer", &Level_13::shovelLayer)
        .Field("allCaughtGirls", &Level_13::allCaughtGirls)
        .Field("allDancingGirls", &Level_13::allDancingGirls)
        .Field("hammock", &Level_13::hammock)
        .Field("belt", &Level_13::belt)
        .Field("hammockBoy_1", &Level_13::hammockBoy_1)
        .Field("hammockBoy_2", &Level_13::hammockBoy_2)
        .Field("showelBefore", &Level_13::showelBefore)
        .Field("showelAfter", &Level_13::showelAfter)
        .Field("_animatedDhowel", &Level_13::_animatedDhowel)
        .Field("BoyPant", &Level_13::BoyPant)
        .Field("BoyPajama", &Level_13::BoyPajama)
        .Field("BoyTorso", &Level_13::BoyTorso)
        .Field("BoyWin", &Level_13::BoyWin)
        .Field("BoyCrabObj", &Level_13::BoyCrabObj)
        .Field("_boyTrans", &Level_13::_boyTrans)
        .Field("_boyTiePosition", &Level_13::_boyTiePosition)
        .Field("_boyActualPosition", &Level_13::_boyActualPosition)
        .Field("_dancingGroup", &Level_13::_dancingGroup)
        .Field("_smoke", &Level_13::_smoke)
        .Field("ropeTwirl", &Level_13::ropeTwirl)
        .Field("biteClip", &Level_13::biteClip)
        .Field("bodyFallClip", &Level_13::bodyFallClip)
        .Field("clothDragClip", &Level_13::clothDragClip)
        .Field("digClip", &Level_13::digClip)
        .Field("djBG", &Level_13::djBG);
}

}  // namespace ts
