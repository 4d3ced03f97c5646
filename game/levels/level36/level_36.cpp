/*
 * Runs a cycle of question, clue and walk-out. ShowQuestion puts up the question at totalSteps;
 * the answering item calls a clue operation, which hands its picture lists to ShowClue and so
 * reaches InAction. The sequence started there hides the question, sends the cleared maids off,
 * counts the step and checks for the win. After that either OnGoalNotReached shows the next
 * question or onWin plays the ending. Because totalSteps is also the index into allQuesions, it
 * must not change while an answer is being acted out.
 */
#include "game/levels/level36/level_36.h"

#include <algorithm>
#include <string>

#include "engine/core/describe.h"
#include "engine/log/log.h"
#include "engine/tween/tweens.h"
#include "game/core/blink_loop.h"
#include "game/core/object_groups.h"

namespace ts {

using Maid = Level_36_Maid;

namespace {

// Compares addresses, so an empty entry in myOffMaids matches no maid.
bool ClearedBy(const Level_36_Question& question, const Maid& maid) {
    return std::any_of(question.myOffMaids.begin(), question.myOffMaids.end(),
                       [&](const Ref<Maid>& cleared) { return cleared.get() == &maid; });
}

}  // namespace

void Level_36::OnFirstFrame() {
    StartSequence(Opening());
}

// The blink goes on for as long as the level lives, behind the result screens too.
Sequence Level_36::Opening() {
    BeginLevel();
    co_await Wait(kFirstQuestionSeconds);
    ShowQuestion();
    StartSequence(BlinkLoop(allEyes));
}

const Level_36_Question* Level_36::CurrentQuestion() const {
    // With ten questions, 0 to 9 pass and 10 is logged and gives null, which callers must check
    // for.
    if (totalSteps >= 0 && totalSteps < static_cast<int>(allQuesions.size()))
        return &allQuesions[totalSteps];
    Log::Error("Level_36: allQuesions has no question " + std::to_string(totalSteps) + " of " +
               std::to_string(maxTotalSteps));
    return nullptr;
}

void Level_36::ShowQuestion() {
    const Level_36_Question* question = CurrentQuestion();
    if (!question) return;
    SetActive(question->myTextObj, true);
    SetActive(dialogue, true);
    if (question->usedItemCollider) question->usedItemCollider->SetEnabled(true);
}

// Both lists only view arrays that live until the caller's statement ends. They have to be used up
// here, before any wait, and must not be stored or passed into a sequence.
void Level_36::ShowClue(Pictures cleared, Pictures suspects) {
    const Level_36_Question* question = CurrentQuestion();
    if (!question) return;
    if (cleared.size() > 0)
        for (const Ref<Maid>& maid : question->myOffMaids)
            if (maid) maid->ShowClue(cleared);
    // A maid on the question's myOffMaids is left out, so she keeps the cleared pictures just set;
    // one with isAvailable set is passed over too.
    if (suspects.size() > 0)
        for (const Ref<Maid>& maid : allMaids)
            if (maid && !maid->isAvailable && !ClearedBy(*question, *maid))
                maid->ShowClue(suspects);
    InAction();
}

void Level_36::OnPimpleComplete() {
    ShowClue({&Maid::maid_pimple}, {});
}

// Both groups show maid_Color_Blind; the second picture tells them apart, green for the cleared
// and brown for the rest.
void Level_36::OnBagComplete() {
    ShowClue({&Maid::maid_Color_Blind, &Maid::maid_Color_Blind_Board_Green},
             {&Maid::maid_Color_Blind, &Maid::maid_Color_Blind_Board_Brown});
}

void Level_36::OnFootComplete() {
    ShowClue({&Maid::maid_Socks}, {&Maid::maid_Bare_Foot});
}

void Level_36::OnCashComplete() {
    ShowClue({&Maid::maid_Lefti}, {&Maid::maid_Righti});
}

void Level_36::OnWindowComplete() {
    ShowClue({&Maid::maid_short_skirt}, {});
}

void Level_36::OnRulerComplete() {
    ShowClue({&Maid::maid_Height, &Maid::maid_Height_140},
             {&Maid::maid_Height, &Maid::maid_Height_130});
}

void Level_36::OnScannerComplete() {
    // Stays on until _InAction hides it after the walk-out: one frame and two waits of 2 s, about
    // 4 s.
    SetActive(ScannerBlackImg, true);
    ShowClue({}, {&Maid::maid_Finger_Print});
}

void Level_36::InAction() {
    BusyGuard busy = BusyGuard::Begin(*this);
    // The guard moves into the sequence, which holds it across its waits until the explicit
    // Release at the end.
    if (busy) StartSequence(_InAction(std::move(busy)));
}

// Runs to its end even when the countdown runs out meanwhile: the step still counts.
Sequence Level_36::_InAction(BusyGuard busy) {
    co_await NextFrame();
    // This points into allQuesions and is used again after the waits, so the vector must not be
    // resized meanwhile.
    const Level_36_Question* question = CurrentQuestion();
    if (!question) co_return;
    SetActive(question->myTextObj, false);
    SetActive(dialogue, false);
    co_await Wait(kQuestionGoneSeconds);
    for (const Ref<Maid>& maid : question->myOffMaids)
        if (maid) maid->OnMove();
    co_await Wait(kWalkOutSeconds);
    SetActive(ScannerBlackImg, false);
    // After the last answer the thief keeps the clue pictures for the win.
    if (totalSteps != maxTotalSteps - 1)
        for (const Ref<Maid>& maid : allMaids)
            if (maid && !maid->isAvailable) maid->ShowNormal();
    co_await Wait(kNextQuestionSeconds);
    // Counting waits until the current question and the last-answer test above no longer need the
    // old totalSteps.
    CountStep();
    ShowProgress();
    CheckWinCondition();
    busy.Release();
}

// The necklace slips out of the thief's hands, hops once and lands on the floor.
void Level_36::DropNecklace(Maid& thief) {
    if (!thief.maid_Final_Necklace) return;
    // The callbacks run after this function has returned, so they capture their own Refs and test
    // them again before use.
    Ref<SceneObject> necklace = thief.maid_Final_Necklace;
    Ref<Transform> floor = floorNecklace;
    Tweens::MoveY(necklace->transform(), kNecklaceRise, kNecklaceRiseSeconds)
        .Relative()
        .OnComplete([necklace, floor] {
            if (!necklace || !floor) return;
            Tweens::Jump(necklace->transform(), floor->position(), kNecklaceJumpHeight, 1,
                         kNecklaceJumpSeconds)
                .Ease(Ease::Linear)
                .OnComplete([necklace, floor] {
                    // The necklace on the floor appears where the jump ends, then the flying one
                    // is hidden, so one replaces the other in place.
                    if (floor) floor->object().SetActive(true);
                    SetActive(necklace, false);
                });
        });
}

Sequence Level_36::onWin() {
    // Without a thief or her Maid component the reveal is skipped, but the win picture still
    // follows.
    Maid* thief = finalThief ? finalThief->GetComponent<Maid>() : nullptr;
    if (thief) {
        SetActive(thief->maid_Final, true);
        SetActive(thief->maid, false);
        SetActive(thief->maid_Finger_Print, false);
        DropNecklace(*thief);
    }
    // The necklace rises for 0.25 s and jumps for 1 s, so it lands after 1.25 s, before this 1.5 s
    // wait ends. Lengthening either tween means checking this wait too.
    co_await Wait(kThiefShownSeconds);
    SetActive(winScene, true);
    co_await Wait(kWinSceneSeconds);
    ShowWin(1);
}

void Level_36::Describe(Describer<Level_36>& d) {
    LevelScript::Describe(d);
    d.Field("dialogue", &Level_36::dialogue)
        .Field("winScene", &Level_36::winScene)
        .Field("allQuesions", &Level_36::allQuesions)
        .Field("allMaids", &Level_36::allMaids)
        .Field("allEyes", &Level_36::allEyes)
        .Field("ScannerBlackImg", &Level_36::ScannerBlackImg)
        .Field("finalThief", &Level_36::finalThief)
        .Field("floorNecklace", &Level_36::floorNecklace)
        .Method("OnPimpleComplete", &Level_36::OnPimpleComplete)
        .Method("OnBagComplete", &Level_36::OnBagComplete)
        .Method("OnFootComplete", &Level_36::OnFootComplete)
        .Method("OnCashComplete", &Level_36::OnCashComplete)
        .Method("OnWindowComplete", &Level_36::OnWindowComplete)
        .Method("OnRulerComplete", &Level_36::OnRulerComplete)
        .Method("OnScannerComplete", &Level_36::OnScannerComplete)
        .Method("InAction", &Level_36::InAction)
        .Method("ShowQuestion", &Level_36::ShowQuestion);
}

}  // namespace ts
