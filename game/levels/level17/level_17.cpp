/*
 * Drives a chef who turns lobsters into shrimps for a girl, one action at a time. ManInAction and
 * ManInCigar each take the busy guard and move it into a sequence that swaps pose objects on and
 * off. A lobster is either turned or struck, and unless the blow is deadly both ways end in
 * ServeShrimp, which counts the step. totalSteps indexes the lobsters and the shrimps alike, so
 * code before the count means the current dish and code after it the next.
 */
#include "game/levels/level17/level_17.h"

#include <cstddef>
#include <utility>

#include "engine/core/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

Level_17::Level_17() {
    timerToHelp = kHelpSeconds;
}

void Level_17::OnFirstFrame() {
    StartSequence(Opening());
}

// The girl's hunger is heard a moment after the start; from then on the help counts.
Sequence Level_17::Opening() {
    BeginLevel();
    co_await Wait(kHungerSeconds);
    PlayLevelSound(hungryClip);
    StartIdleHelp(kHelpSeconds);
}

void Level_17::ManInAction(Ref<SceneObject> itemInHand_1, Ref<SceneObject> itemInHand_2,
                           bool isForDeath, bool isBreak) {
    BusyGuard busy = BusyGuard::Begin(*this);
    if (busy)
        StartSequence(HandleLobster(std::move(busy), std::move(itemInHand_1),
                                    std::move(itemInHand_2), isForDeath, isBreak));
}

// With neither flag the lobster is turned; with isBreak it is struck and cracked; with isForDeath
// the blow loses the level, whatever isBreak says. h1 is in hand from the start, h2 takes its
// place in the swing.
Sequence Level_17::HandleLobster(BusyGuard busy, Ref<SceneObject> h1, Ref<SceneObject> h2,
                                 bool isForDeath, bool isBreak) {
    co_await NextFrame();
    SetActive(h1, true);
    if (!isForDeath) RestartIdleHelp(kHelpSeconds);
    if (!isForDeath && !isBreak) {
        SetActive(man_Rotate, true);
        SetActive(man_Simple, false);
        SetActive(At(allLobsters, totalSteps), false);
        co_await Wait(kTurnSeconds);
        ServeShrimp(h1, man_Rotate);
    } else {
        SetActive(man_Up, true);
        SetActive(man_Simple, false);
        if (man_Up)
            Tweens::LocalRotate(man_Up->transform(), Vec3{0, 0, kRaiseAngle}, kRaiseTweenSeconds)
                .Delay(kRaiseDelay)
                .Ease(Ease::Linear);
        // Should cover kRaiseDelay plus kRaiseTweenSeconds, since SwingDown kills whatever is left
        // of the raise.
        co_await Wait(kRaiseSeconds);
        SwingDown(h1, h2);
        if (isForDeath) {
            // The chef is done for: nothing moves him again.
            busy.Keep();
            co_await Wait(kDeadlySwingSeconds);
            // A give-up meanwhile has already lost the level; it is lost once.
            if (IsPlaying()) FailAfterScene(0);
            co_return;
        }
        SetActive(crack_Lobster, true);
        SetActive(At(allLobsters, totalSteps), false);
        co_await Wait(kCrackSeconds);
        SetActive(crack_Lobster, false);
        // SwingDown has already put h2 and man_break in place of h1 and man_Up, so these two are
        // what has to be hidden now.
        ServeShrimp(h2, man_break);
    }
    // Released before the closing waits, so the guard does not hold up the next action while the
    // heart is still showing.
    busy.Release();
    co_await Wait(kAfterStepSeconds);
    // After the last dish there is no next lobster to restack.
    if (totalSteps < maxTotalSteps) {
        Ref<SceneObject> next = At(allLobsters, totalSteps);
        if (auto* sprite = next ? next->GetComponent<SpriteRenderer>() : nullptr)
            sprite->sortingOrder = kServedLobsterOrder;
    }
    co_await Wait(kHeartSeconds);
    SetActive(girl_heart, false);
}

// Shared by the cracking and the deadly blow. It leaves man_break on show, which ServeShrimp hides
// after a crack and onDeath gives a new picture.
void Level_17::SwingDown(const Ref<SceneObject>& h1, const Ref<SceneObject>& h2) {
    SetActive(h2, true);
    SetActive(man_break, true);
    SetActive(h1, false);
    SetActive(man_Up, false);
    if (!man_Up) return;
    // The raise has landed by now; nothing may turn the pose again after it is reset.
    Tweens::Kill(man_Up->transform());
    // The same object serves every raise; left turned, it would start the next one already raised.
    man_Up->transform().SetLocalRotation(Quat::Identity());
}

void Level_17::ServeShrimp(const Ref<SceneObject>& handItem, const Ref<SceneObject>& pose) {
    SetActive(handItem, false);
    SetActive(At(allShrims, totalSteps), true);
    SetActive(man_Simple, true);
    SetActive(pose, false);
    SetActive(girl_heart, true);
    // The count moves on here: if totalSteps was 2, the third shrimp has just appeared, and the
    // lookup below finds the fourth lobster at index 3.
    StepCompleted();
    if (totalSteps >= maxTotalSteps || !lobsterPoint) return;
    if (Ref<SceneObject> next = At(allLobsters, totalSteps)) {
        Transform& lobster = next->transform();
        // The new parent comes first, so that the local move to zero ends exactly on lobsterPoint.
        lobster.SetParent(lobsterPoint.get());
        Tweens::LocalMove(lobster, Vec3{}, kSlideSeconds);
    }
}

void Level_17::OnGoalNotReached() {
    timerToHelp = kHelpSeconds;
}

// Shares the guard with ManInAction, because both hide man_Simple and bring it back; run together,
// they could leave two poses on show. Smoking counts no step.
void Level_17::ManInCigar() {
    BusyGuard busy = BusyGuard::Begin(*this);
    if (busy) StartSequence(Smoke(std::move(busy)));
}

Sequence Level_17::Smoke(BusyGuard busy) {
    SetActive(man_Cigar, true);
    SetActive(man_Simple, false);
    PlayLevelSound(cigarClip);
    co_await Wait(kSmokeSeconds);
    SetActive(man_Simple, true);
    SetActive(man_Cigar, false);
    busy.Release();
}

// The chef beams and the girl eats: the shrimps fly to her mouth one after another.
Sequence Level_17::onWin() {
    SetActive(man_Win, true);
    SetActive(girl_win, true);
    SetActive(man_Simple, false);
    SetActive(girl_simple, false);
    PlayLevelSound(eatClip);
    // The wait runs for unset entries too, so the meal lasts kShrimpFlightSeconds times the length
    // of the row. Without win_Point the shrimps vanish in turn where they lie.
    for (const Ref<SceneObject>& shrimp : allShrims) {
        if (shrimp && win_Point)
            Tweens::Move(shrimp->transform(), *win_Point, kShrimpFlightSeconds);
        co_await Wait(kShrimpFlightSeconds);
        SetActive(shrimp, false);
    }
    SetActive(girl_win, false);
    SetActive(girl_win_After, true);
    co_await Wait(kAfterEatingSeconds);
    ShowWin(1);
}

// The girl is dismayed and the chef shows what the bomb did to him.
Sequence Level_17::onDeath(float wait) {
    co_await Wait(wait);
    SetActive(girl_lose, true);
    SetActive(girl_simple, false);
    // After a deadly blow man_break is the pose on show, so a new sprite on it is enough to change
    // the chef.
    if (auto* pose = man_break ? man_break->GetComponent<SpriteRenderer>() : nullptr)
        pose->sprite = manFailSPrite;
    co_await Wait(kLoseSceneSeconds);
    ShowLose(0);
}

// A step outside the row gives null, as step 5 does in a row of five, so a row shorter than the
// step count is not read past its end.
Ref<SceneObject> Level_17::At(const std::vector<Ref<SceneObject>>& row, int step) {
    if (step < 0 || static_cast<std::size_t>(step) >= row.size()) return nullptr;
    return row[static_cast<std::size_t>(step)];
}

void Level_17::Describe(Describer<Level_17>& d) {
    LevelScript::Describe(d);
    LevelScript::DescribeIdleHelp(d);
    d.Field("shovelLayer", &Level_17::shovelLayer)
        .Field("allLobsters", &Level_17::allLobsters)
        .Field("allShrims", &Level_17::allShrims)
        .Field("lobsterPoint", &Level_17::lobsterPoint)
        .Field("crack_Lobster", &Level_17::crack_Lobster)
        .Field("man_Simple", &Level_17::man_Simple)
        .Field("man_Up", &Level_17::man_Up)
        .Field("man_Rotate", &Level_17::man_Rotate)
        .Field("man_break", &Level_17::man_break)
        .Field("man_Win", &Level_17::man_Win)
        .Field("man_Cigar", &Level_17::man_Cigar)
        .Field("manFailSPrite", &Level_17::manFailSPrite)
        .Field("girl_simple", &Level_17::girl_simple)
        .Field("girl_lose", &Level_17::girl_lose)
        .Field("girl_win", &Level_17::girl_win)
        .Field("girl_win_After", &Level_17::girl_win_After)
        .Field("girl_heart", &Level_17::girl_heart)
        .Field("win_Point", &Level_17::win_Point)
        .Field("eatClip", &Level_17::eatClip)
        .Field("cigarClip", &Level_17::cigarClip)
        .Field("hungryClip", &Level_17::hungryClip);
}

}  // namespace ts
