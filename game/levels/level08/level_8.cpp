/*
 * Runs a classroom where each step sends a student away. A step enters through CheckStep, which
 * shows a reaction and a speech bubble, starts the student's vanishing and leaves the objects to
 * hide in myActions; OffObjects counts the step two seconds later and clears the scene. Meanwhile
 * OnUpdate runs an idle timer that makes ShowHelp point at the first open hint. For hints of two
 * actions, currentHelp, isDoubleStep and isFirstStepComplete carry the state from ShowHelp to
 * FirstActionDone, and CheckStep clears the last of them.
 */
#include "game/levels/level08/level_8.h"

#include <cstddef>

#include "engine/core/describe.h"
#include "engine/core/transform.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"
#include "game/hud/hint_text.h"
#include "game/levels/level08/level_8_student.h"

namespace ts {

namespace {

// The teacher's pictures.
constexpr int kTeacherAsUsual = 0;
constexpr int kTeacherBusy = 1;
constexpr int kTeacherReaction2 = 2;
constexpr int kTeacherReaction3 = 3;

// An index past the end or an empty reference counts as inactive, so ShowHelp may ask for entry 2
// of a hint that has only two entries.
bool IsActive(const std::vector<Ref<SceneObject>>& entries, std::size_t index) {
    return index < entries.size() && entries[index] && entries[index]->activeInHierarchy();
}

void SetEntryActive(const std::vector<Ref<SceneObject>>& entries, std::size_t index, bool active) {
    if (index < entries.size()) SetActive(entries[index], active);
}

}  // namespace

void Level_8::HelpIndicator::Describe(Describer<HelpIndicator>& d) {
    d.Field("allIndicators", &HelpIndicator::allIndicators);
}

void Level_8::OnFirstFrame() {
    BeginLevel();
    ON_OFF_Panels(false);
    StartIdleHelp(kHelpSeconds);
    StartSequence(Opening());
}

// Ends by setting the idle timer back to 5 s, so the first pointer does not follow right on the
// heels of the spoken plea.
Sequence Level_8::Opening() {
    ChangeTeacher(kTeacherBusy);
    co_await Wait(kOpeningSeconds);
    ChangeTeacher(kTeacherAsUsual);
    PlayLevelSound(helpUsClip);
    timerToHelp = kHelpSeconds;
}

void Level_8::OnUpdate() {
    if (!IsPlaying()) return;
    if (TickIdleHelp()) ShowHelp();
    TapEffect();
}

// Hints and allHelpIndicators share one index: with hints 0 and 1 completed, the pointers of entry
// 2 are used. An empty hint reference ends the search just as an open hint does.
void Level_8::ShowHelp() {
    if (!_Hints) return;
    const auto& hints = _Hints->myAllHints;
    std::size_t next = 0;
    while (next < hints.size() && hints[next] && hints[next]->isCompleted) ++next;
    if (next == hints.size() || next >= allHelpIndicators.size()) return;
    const std::vector<Ref<SceneObject>>& entries = allHelpIndicators[next].allIndicators;
    SetEntryActive(entries, 0, true);
    // A hint of one action clears the two-action state, so that FirstActionDone ignores taps while
    // this pointer is up.
    if (entries.size() < 2) {
        currentHelp = kNoHintStep;
        isDoubleStep = false;
        isFirstStepComplete = false;
        return;
    }
    isDoubleStep = true;
    currentHelp = static_cast<int>(next);
    // Entry 2 still being on means the first action is open, so the pointer stays there. With
    // entry 2 off or absent, or the first action already done, it goes to the second action.
    if (!isFirstStepComplete && IsActive(entries, 2)) return;
    SetEntryActive(entries, 0, false);
    SetEntryActive(entries, 1, true);
}

// Entry 2 is left alone, since ShowHelp reads it to tell whether the first action is still open.
void Level_8::HideHelp() {
    for (const HelpIndicator& help : allHelpIndicators) {
        SetEntryActive(help.allIndicators, 0, false);
        SetEntryActive(help.allIndicators, 1, false);
    }
}

// Only the first action of the hint under help moves its pointer on; any other tap leaves
// the help as it is, so that a later help never points at a second action whose first one
// is still open.
void Level_8::FirstActionDone(int hintNum) {
    // The test against kNoHintStep matters because a tap target's NotStrp_id defaults to that same
    // value and would otherwise match when no hint is under help.
    if (!isDoubleStep || currentHelp == kNoHintStep || currentHelp != hintNum) return;
    isFirstStepComplete = true;
    const std::size_t help = static_cast<std::size_t>(currentHelp);
    if (help >= allHelpIndicators.size()) return;
    SetEntryActive(allHelpIndicators[help].allIndicators, 0, false);
    SetEntryActive(allHelpIndicators[help].allIndicators, 1, true);
}

void Level_8::ON_OFF_Panels(bool val) {
    for (const Ref<BoxCollider2D>& panel : allPanels)
        if (panel) panel->SetEnabled(val);
}

// Takes the first available student in list order, not a random one. Null means that none is left;
// CheckStep accepts that, skips the reaction and bubble, and still counts the step.
Level_8_Student* Level_8::GetRandomAvailableStudent() const {
    for (const Ref<Level_8_Student>& student : allStudents)
        if (student && student->isAvailable) return student.get();
    return nullptr;
}

void Level_8::CheckStep(int stepNum, Level_8_Student* student,
                        const std::vector<Ref<SceneObject>>& offObj, int hintNum) {
    timerToHelp = kHelpSeconds;
    HideHelp();
    // Only the step that solves the hint under help forgets its first action; a step for another
    // hint keeps it, so the next help still points at the second action.
    if (isFirstStepComplete && hintNum == currentHelp) isFirstStepComplete = false;
    myActions = offObj;
    if (student) {
        ShowReaction(stepNum, *student);
        ShowBubble(stepNum, *student);
        // The student waits 1 s and flashes grey for 1 s, so the final blinking starts about when
        // OffObjects runs at 2 s.
        student->DisAppearMe(kVanishWaitSeconds, StudentDisAppear);
    }
    Invoke("OffObjects", kCountSeconds);
}

// Step numbers not listed, such as 0 or 5, get only the bubble. A teacher picture lasts until
// OffObjects; a face stays on and goes with the student.
void Level_8::ShowReaction(int stepNum, Level_8_Student& student) {
    switch (stepNum) {
        case 1:
        case 11:
            ChangeTeacher(kTeacherBusy);
            break;
        case 7:
            ChangeTeacher(kTeacherReaction2);
            break;
        case 9:
            ChangeTeacher(kTeacherReaction3);
            break;
        case 2:
            student.ShowExpression(student.paintExpression);
            break;
        case 3:
            student.ShowExpression(student.sleepExpression);
            student.ShowExpression(student.sleepExpression2);
            break;
        case 4:
            student.ShowExpression(student.mouseExpression);
            break;
        case 8:
            student.ShowExpression(student.droolExpression);
            break;
        default:
            break;
    }
}

void Level_8::ShowBubble(int stepNum, const Level_8_Student& student) {
    SetAllActive(allDialogues, false);
    if (stepNum >= 0) SetEntryActive(allDialogues, static_cast<std::size_t>(stepNum), true);
    if (!dialogueParent) return;
    Vec3 at = student.transform().position();
    // Moved before it is switched on, so the bubble does not appear over the previous student
    // first. A student at height 2 gets it at 3.75.
    dialogueParent->transform().SetPosition({at.x, at.y + kBubbleRise, at.z});
    dialogueParent->SetActive(true);
}

void Level_8::OffObjects() {
    StepCompleted();
    SetActive(dialogueParent, false);
    SetAllActive(myActions, false);
    ChangeTeacher(kTeacherAsUsual);
    // Read after the step has counted, so a level already won does not get its help timer set
    // again.
    if (!isWin) timerToHelp = kHelpSeconds;
}

// Switches every picture off first, so at most one shows; a negative type or one past the end
// leaves none.
void Level_8::ChangeTeacher(int type) {
    SetAllActive(allTeachers, false);
    if (type >= 0) SetEntryActive(allTeachers, static_cast<std::size_t>(type), true);
}

// The waits add up to 2.5 s before the win screen.
Sequence Level_8::onWin() {
    co_await Wait(0.5);
    co_await Wait(1);
    co_await Wait(1);
    ShowWin(1);
}

void Level_8::OnFail(float) {
    FailAtOnce();
}

void Level_8::Describe(Describer<Level_8>& d) {
    LevelScript::Describe(d);
    d.Field("doorLayer", &Level_8::doorLayer)
        .Field("dialogueParent", &Level_8::dialogueParent)
        .Field("allStudents", &Level_8::allStudents)
        .Field("allPanels", &Level_8::allPanels)
        .Field("allDialogues", &Level_8::allDialogues)
        .Field("allTeachers", &Level_8::allTeachers)
        .Field("StudentDisAppear", &Level_8::StudentDisAppear)
        .Field("clickClip", &Level_8::clickClip)
        .Field("helpUsClip", &Level_8::helpUsClip)
        .Field("allHelpIndicators", &Level_8::allHelpIndicators)
        .Method("ON_OFF_Panels", &Level_8::ON_OFF_Panels)
        .Method("OffObjects", &Level_8::OffObjects);
}

}  // namespace ts
