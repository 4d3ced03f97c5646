#include "engine/core/engine.h"
#include "game/core/help_bubble.h"
#include "game/core/level_script.h"
#include "game/hud/hint_text.h"
#include "game/hud/ui_manager.h"

namespace ts {

void LevelScript::StartIdleHelp(float seconds) {
    timerToHelp = seconds;
    _Hints = object().GetComponent<Level_Hints>();
    idleHelpStarted_ = true;
}

void LevelScript::TickIdleHelp() {
    if (!idleHelpStarted_ || isWin || isDeath || timerToHelp <= 0) return;
    if (!UIManager::Instance()->DetectInput()) return;
    timerToHelp -= Time::deltaTime();
    if (timerToHelp <= 0) ShowIdleHelp();
}

void LevelScript::RestartIdleHelp(float seconds) {
    HideIdleHelp();
    timerToHelp = seconds;
}

void LevelScript::HideIdleHelp() {
    if (bubbleObj) bubbleObj->SetActive(false);
    for (const HelpIndicatorID& help : helpIndicatorIDs)
        if (help.indicator) help.indicator->SetActive(false);
}

void LevelScript::ShowIdleHelp() {
    for (const HelpIndicatorID& help : helpIndicatorIDs) {
        if (HintCompleted(help.hintVal)) continue;
        ShowIdleHelpOf(help);
        return;
    }
}

void LevelScript::ShowIdleHelpOf(const HelpIndicatorID& help) {
    if (help.indicator) help.indicator->SetActive(true);
    if (!bubbleObj) return;
    if (HelpBubble* bubble = bubbleObj->GetComponent<HelpBubble>();
        bubble && !bubble->ShowPictureOf(help.bubblePicture.get()))
        return;
    bubbleObj->SetActive(true);
}

bool LevelScript::HintCompleted(int hintVal) const {
    if (!_Hints || hintVal < 0 || hintVal >= static_cast<int>(_Hints->myAllHints.size()))
        return false;
    const auto& line = _Hints->myAllHints[hintVal];
    return line && line->isCompleted;
}

}  // namespace ts
