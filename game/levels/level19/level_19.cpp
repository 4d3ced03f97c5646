/*
 * Plays a story in three scenes, driven by one step count. CheckScene_1 counts the first scene's
 * steps and schedules the change to the second. There the boy, girl and car actions each take the
 * busy guard and move it into a sequence that shows a pose, walks the figure aside, says a line
 * and counts a step. After the pan or the grocery the boy's sequence passes the guard on to Visit,
 * which counts a step of its own. The guard is released when an action ends, or kept once the last
 * step is reached; onWin shows the third scene.
 */
#include "game/levels/level19/level_19.h"

#include <cstddef>
#include <utility>

#include "engine/core/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

void Level_19::OnFirstFrame() {
    StartSequence(Opening());
}

Sequence Level_19::Opening() {
    BeginLevel();
    co_await Wait(0);
    // Held through both lines, so that no boy, girl or car action can start before the girl's
    // bubble is gone.
    BusyGuard busy = BusyGuard::Begin(*this);
    SetActive(boyDialogue, true);
    co_await Wait(kBubbleDelaySeconds);
    PlayLevelSound(boyDialogueClip);
    co_await Wait(kBoyLineSeconds);
    SetActive(boyDialogue, false);
    SetActive(girlDialogue, true);
    co_await Wait(kBubbleDelaySeconds);
    PlayLevelSound(girlDialogueClip);
    co_await Wait(kGirlLineSeconds);
    SetActive(girlDialogue, false);
    busy.Release();
}

// These steps take no busy guard, so one may follow another without waiting for a sequence to end.
void Level_19::CheckScene_1(int myHintNumberValue) {
    CountStep();
    ShowProgress();
    SayLine(myHintNumberValue);
    // Equality, not "at least": just the step that reaches kFirstSceneSteps schedules the change,
    // so a later one does not schedule it again.
    if (totalSteps == kFirstSceneSteps) Invoke("_ChangeScene", kChangeSceneSeconds);
}

void Level_19::_ChangeScene() {
    SetActive(Scene_2, true);
    SetActive(Scene_1, false);
}

void Level_19::ManInAction(Ref<SceneObject> itemInHand_1, int myHintNumberValue) {
    BusyGuard busy = BusyGuard::Begin(*this);
    // If the guard is already held, nothing starts and no step is counted.
    if (busy)
        StartSequence(BoySequence(std::move(busy), std::move(itemInHand_1), myHintNumberValue));
}

void Level_19::GirlInAction(Ref<SceneObject> itemInHand_1, int myHintNumberValue) {
    BusyGuard busy = BusyGuard::Begin(*this);
    if (busy)
        StartSequence(GirlSequence(std::move(busy), std::move(itemInHand_1), myHintNumberValue));
}

void Level_19::CarInAction(int myHintNumberValue) {
    BusyGuard busy = BusyGuard::Begin(*this);
    if (busy) StartSequence(CarSequence(std::move(busy), myHintNumberValue));
}

Sequence Level_19::BoySequence(BusyGuard busy, Ref<SceneObject> inHand, int line) {
    co_await NextFrame();
    // The null test matters: an empty hand would otherwise equal an item_Pan left unset and bring
    // in the mother.
    doMotherAction = inHand && inHand == item_Pan;
    doKidAction = inHand && inHand == item_Grocery;
    SetActive(inHand, true);
    SetActive(itemBoy, true);
    SetActive(idleBoy, false);
    co_await Wait(kTakeItemSeconds);
    GoAsideAndBack(boyTrans, -kAsideDistance);
    co_await Wait(kAwaySeconds);
    SetActive(doMotherAction ? mouthExpCook : mouthExpMotherOther, true);
    co_await Wait(kFaceSeconds);
    SayLine(line);
    co_await Wait(kAfterLineSeconds);
    SetAllActive({inHand, mouthExpCook, mouthExpMotherOther}, false);
    SetActive(idleBoy, true);
    SetActive(itemBoy, false);
    StepCompleted();
    co_await NextFrame();
    // The end is tested before the visits, so a pan that makes the last step brings no mother and
    // the guard stays held.
    if (totalSteps >= maxTotalSteps) {
        busy.Keep();
    } else if (doMotherAction) {
        // Moving the guard into the visit keeps the level busy without a gap; Visit settles it
        // through EndAction.
        StartSequence(Visit(std::move(busy), motherObj, kMotherLine, mouthExpMotherScold));
    } else if (doKidAction) {
        StartSequence(Visit(std::move(busy), kidObj, kKidLine, mouthExpMotherOther));
    } else {
        busy.Release();
    }
}

// The mother's and the kid's visits: the visitor comes in and speaks, turns and walks out,
// the boy goes after them and comes back with the face the visit left him.
Sequence Level_19::Visit(BusyGuard busy, Ref<SceneObject> visitor, int line,
                         Ref<SceneObject> boyFace) {
    SetActive(visitor, true);
    co_await Wait(kVisitorArrivesSeconds);
    SayLine(line);
    co_await Wait(kVisitorSpeaksSeconds);
    if (visitor) {
        // Toggling flipX turns the visitor round whichever way the sprite faced; the walk is
        // relative to where the visitor stands.
        if (auto* sprite = visitor->GetComponent<SpriteRenderer>()) sprite->flipX = !sprite->flipX;
        Tweens::LocalMoveX(visitor->transform(), -kAsideDistance, kVisitorWalkSeconds)
            .Relative()
            .Ease(Ease::Linear);
    }
    co_await Wait(kVisitorLeavesSeconds);
    GoAsideAndBack(boyTrans, -kAsideDistance);
    co_await Wait(kAwaySeconds);
    SetActive(boyFace, true);
    co_await Wait(kScoldSeconds);
    co_await Wait(kScoldRestSeconds);
    SetActive(boyFace, false);
    // The second step of one drop, since BoySequence has counted its own: a pan dropped at 5 steps
    // leaves 7, unless the sixth already wins.
    StepCompleted();
    co_await NextFrame();
    SetActive(visitor, false);
    EndAction(busy);
}

Sequence Level_19::GirlSequence(BusyGuard busy, Ref<SceneObject> inHand, int line) {
    co_await NextFrame();
    const bool billOrPhone = inHand && (inHand == item_Bill || inHand == item_Phone);
    SetActive(inHand, true);
    SetActive(billOrPhone ? itemGirl_Bill_Phone : itemGirl_Other, true);
    SetActive(idleGirl, false);
    co_await Wait(kTakeItemSeconds);
    GoAsideAndBack(girlTrans, kAsideDistance);
    co_await Wait(kAwaySeconds);
    // The face depends on the count before this step is added. Hiding all three later avoids
    // having to remember which one was shown.
    SetActive(GirlFace(), true);
    co_await Wait(kFaceSeconds);
    SayLine(line);
    co_await Wait(kAfterLineSeconds);
    SetActive(inHand, false);
    HideGirlFaces();
    SetActive(idleGirl, true);
    SetAllActive({itemGirl_Bill_Phone, itemGirl_Other}, false);
    StepCompleted();
    co_await NextFrame();
    EndAction(busy);
}

Sequence Level_19::CarSequence(BusyGuard busy, int line) {
    co_await Wait(kPumpDelaySeconds);
    // The pump is a fixed object of the level, whereas the boy's and girl's actions are given the
    // item to show.
    SetAllActive({item_Pump, itemGirl_Other}, true);
    SetActive(idleGirl, false);
    co_await Wait(kTakeItemSeconds);
    GoAsideAndBack(girlTrans, kAsideDistance);
    co_await Wait(kAwaySeconds);
    SetActive(flatCar, false);
    SetActive(unflatCar, true);
    SetActive(GirlFace(), true);
    co_await Wait(kFaceSeconds);
    SayLine(line);
    co_await Wait(kAfterLineSeconds);
    SetActive(item_Pump, false);
    HideGirlFaces();
    SetActive(idleGirl, true);
    SetActive(itemGirl_Other, false);
    StepCompleted();
    co_await NextFrame();
    EndAction(busy);
}

// Takes the guard by reference, so the calling sequence still owns it. At the last step it is
// kept, leaving the level busy so that no new action starts over the ending.
void Level_19::EndAction(BusyGuard& busy) {
    if (totalSteps < maxTotalSteps)
        busy.Release();
    else
        busy.Keep();
}

// Two yoyo loops of a relative move bring the figure back to its start: from x 1 with distance -3
// it goes to -2 and returns to 1. The call does not wait; the sequences time themselves.
void Level_19::GoAsideAndBack(const Ref<Transform>& who, float distance) {
    if (!who) return;
    Tweens::LocalMoveX(*who, distance, kAsideLegSeconds)
        .Relative()
        .Ease(Ease::Linear)
        .Loops(2, LoopType::Yoyo);
}

// Cycles through the faces by the count: 6 steps give mouthExp_1, 7 give mouthExp_2, 8 give
// mouthExp_3.
const Ref<SceneObject>& Level_19::GirlFace() const {
    switch (totalSteps % 3) {
        case 0:
            return mouthExp_1;
        case 1:
            return mouthExp_2;
        default:
            return mouthExp_3;
    }
}

void Level_19::HideGirlFaces() {
    SetAllActive({mouthExp_1, mouthExp_2, mouthExp_3}, false);
}

void Level_19::SayLine(int line) {
    // Negative is tested before the cast, which would turn -1 into a huge index. A line outside
    // the list, or without a clip, leaves the current subtitle alone.
    if (line < 0 || static_cast<std::size_t>(line) >= voiceOvers.size()) return;
    const AudioClipPtr& clip = voiceOvers[static_cast<std::size_t>(line)];
    if (!clip) return;
    PlayLevelSound(clip);
    // The clip's name doubles as the subtitle text, so renaming a clip changes what the player
    // reads.
    ShowDialogueBottom(clip->name);
}

// A new subtitle ends the wait of the one before, so that each stays its full time.
void Level_19::ShowDialogueBottom(std::string text) {
    StopSequence(subtitle_);
    subtitle_ = StartSequence(SubtitleFor(std::move(text)));
}

Sequence Level_19::SubtitleFor(std::string text) {
    if (bottomDialogueText) bottomDialogueText->text = std::move(text);
    co_await Wait(kSubtitleSeconds);
    if (bottomDialogueText) bottomDialogueText->text.clear();
}

Sequence Level_19::onWin() {
    co_await Wait(kWinDelaySeconds);
    SetActive(Scene_3, true);
    SetActive(Scene_2, false);
    PlayLevelSound(loveClip);
    co_await Wait(kLoveSeconds);
    ShowWin(1);
}

// The string _ChangeScene registered here must stay the same as the one CheckScene_1 passes to
// Invoke.
void Level_19::Describe(Describer<Level_19>& d) {
    LevelScript::Describe(d);
    d.Field("girlDialogue", &Level_19::girlDialogue)
        .Field("boyDialogue", &Level_19::boyDialogue)
        .Field("Scene_1", &Level_19::Scene_1)
        .Field("Scene_2", &Level_19::Scene_2)
        .Field("Scene_3", &Level_19::Scene_3)
        .Field("boyTrans", &Level_19::boyTrans)
        .Field("idleBoy", &Level_19::idleBoy)
        .Field("itemBoy", &Level_19::itemBoy)
        .Field("mouthExpCook", &Level_19::mouthExpCook)
        .Field("mouthExpMotherScold", &Level_19::mouthExpMotherScold)
        .Field("mouthExpMotherOther", &Level_19::mouthExpMotherOther)
        .Field("kidObj", &Level_19::kidObj)
        .Field("motherObj", &Level_19::motherObj)
        .Field("item_Pan", &Level_19::item_Pan)
        .Field("item_Grocery", &Level_19::item_Grocery)
        .Field("girlTrans", &Level_19::girlTrans)
        .Field("idleGirl", &Level_19::idleGirl)
        .Field("itemGirl_Bill_Phone", &Level_19::itemGirl_Bill_Phone)
        .Field("itemGirl_Other", &Level_19::itemGirl_Other)
        .Field("mouthExp_1", &Level_19::mouthExp_1)
        .Field("mouthExp_2", &Level_19::mouthExp_2)
        .Field("mouthExp_3", &Level_19::mouthExp_3)
        .Field("item_Bill", &Level_19::item_Bill)
        .Field("item_Phone", &Level_19::item_Phone)
        .Field("item_Pump", &Level_19::item_Pump)
        .Field("flatCar", &Level_19::flatCar)
        .Field("unflatCar", &Level_19::unflatCar)
        .Field("loveClip", &Level_19::loveClip)
        .Field("voiceOvers", &Level_19::voiceOvers)
        .Field("girlDialogueClip", &Level_19::girlDialogueClip)
        .Field("boyDialogueClip", &Level_19::boyDialogueClip)
        .Field("bottomDialogueText", &Level_19::bottomDialogueText)
        .Method("_ChangeScene", &Level_19::_ChangeScene);
}

}  // namespace ts
