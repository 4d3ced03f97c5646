/*
 * Counts down while the player makes no progress, then points at the first hint record still
 * unsolved. TickIdleHelp, run from LevelScript::OnUpdate, spends timerToHelp and then calls
 * ShowIdleHelp on each further frame; that compares the qualifying record with shownHelp_ and
 * touches the scene objects only when the two differ. HideIdleHelp puts shownHelp_ back to -1, so
 * the next count shows its record afresh.
 */
#include "engine/core/engine.h"
#include "game/core/help_bubble.h"
#include "game/core/level_script.h"
#include "game/core/object_groups.h"
#include "game/hud/hint_text.h"

namespace ts {

void LevelScript::StartIdleHelp(float seconds) {
    timerToHelp = seconds;
    _Hints = object().GetComponent<Level_Hints>();
    idleHelpStarted_ = true;
}

bool LevelScript::TickIdleHelp() {
    if (!idleHelpStarted_ || !IsPlaying() || !InputAllowed()) return false;
    bool ranOut = false;
    if (timerToHelp > 0) {
        timerToHelp -= Time::deltaTime();
        // With 0.01 s left and a frame of 0.016 s the count lands at -0.006, so the help shows in
        // this same frame and the call returns true. A count started at 0 skips this block and
        // shows the help without returning true.
        if (timerToHelp > 0) return false;
        ranOut = true;
    }
    ShowIdleHelp();
    return ranOut;
}

void LevelScript::RestartIdleHelp(float seconds) {
    HideIdleHelp();
    timerToHelp = seconds;
}

void LevelScript::HideIdleHelp() {
    SetActive(bubbleObj, false);
    // Switches off the whole list, not just the shown record, so an indicator the scene left on
    // goes too.
    for (const HelpIndicatorID& help : helpIndicatorIDs) SetActive(help.indicator, false);
    shownHelp_ = -1;
}

bool LevelScript::IdleHelpQualifies(std::size_t index) const {
    return !HintCompleted(helpIndicatorIDs[index].hintVal);
}

void LevelScript::ShowIdleHelp() {
    int next = -1;
    for (std::size_t i = 0; i < helpIndicatorIDs.size(); ++i)
        if (IdleHelpQualifies(i)) {
            next = static_cast<int>(i);
            break;
        }
    // What is shown stays as it is until another record takes its place.
    if (next == shownHelp_) return;
    if (shownHelp_ >= 0) {
        // Several records may point with one indicator (the bag holds three things).
        const Ref<SceneObject>& shown =
            helpIndicatorIDs[static_cast<std::size_t>(shownHelp_)].indicator;
        // Comparing the indicators keeps a shared one lit when the help moves between two of its
        // records.
        if (next < 0 || helpIndicatorIDs[static_cast<std::size_t>(next)].indicator != shown)
            SetActive(shown, false);
        if (next < 0) SetActive(bubbleObj, false);
    }
    shownHelp_ = next;
    if (next >= 0) ShowIdleHelpOf(helpIndicatorIDs[static_cast<std::size_t>(next)]);
}

void LevelScript::ShowIdleHelpOf(const HelpIndicatorID& help) {
    SetActive(help.indicator, true);
    if (!bubbleObj) return;
    HelpBubble* bubble = bubbleObj->GetComponent<HelpBubble>();
    bubbleObj->SetActive(!bubble || bubble->ShowPictureOf(help.bubblePicture.get()));
}

bool LevelScript::HintCompleted(int hintVal) const {
    if (!_Hints || hintVal < 0 || hintVal >= static_cast<int>(_Hints->myAllHints.size()))
        return false;
    const auto& line = _Hints->myAllHints[hintVal];
    return line && line->isCompleted;
}

}  // namespace ts
