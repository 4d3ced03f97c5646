#include "game/levels/level05/level_5.h"

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "game/hud/ui_manager.h"

namespace ts {

Level_5::Level_5() {
    timerToHelp = kHelpSeconds;
}

void Level_5::OnFirstFrame() {
    BeginLevel(totalSteps, maxTotalSteps);
    ShowGirlPanels(false);
    StartIdleHelp(kHelpSeconds);
}

void Level_5::OnUpdate() {
    if (isWin || isDeath) return;
    if (timerToHelp > 0 && UIManager::Instance()->DetectInput()) {
        timerToHelp -= Time::deltaTime();
        if (timerToHelp <= 0) {
            // Too early for help: the run-out swallows this frame, tap effect included.
            if (totalSteps < kGlassesBeforeHelp) return;
            ShowHelp();
        }
    }
    TapEffect();
}

void Level_5::ShowGirlPanels(bool show) {
    for (const Ref<Collider2D>& panel : allGirlPanels)
        if (panel) panel->SetEnabled(show);
}

void Level_5::ShowGlass() {
    if (totalSteps >= maxTotalSteps) return;
    RestartIdleHelp(kHelpSeconds);
    if (totalSteps < static_cast<int>(glasses.size()) && glasses[totalSteps])
        glasses[totalSteps]->SetActive(true);
    totalSteps += 1;
    UIManager::Instance()->UpdateBar(totalSteps, maxTotalSteps);
    CheckWinCondition();
}

void Level_5::CheckWinCondition() {
    if (isWin || isDeath) return;
    if (totalSteps == maxTotalSteps) {
        isWin = true;
        StartSequence(onWin());
    } else {
        timerToHelp = kHelpSeconds;
    }
}

Sequence Level_5::onWin() {
    MarkWinStarted();
    if (celebration) celebration->SetActive(true);
    co_await Wait(0.5);
    co_await Wait(1);
    co_await Wait(1);
    UIManager::Instance()->ShowLevelWinScreen(1);
}

void Level_5::OnFail() {
    isDeath = true;
    UIManager::Instance()->ShowLevelLoseScreen(0);
}

void Level_5::ShowHelp() {
    for (size_t record = 0; record < helpIndicatorIDs.size(); ++record) {
        if (!HelpQualifies(record)) continue;
        ShowIdleHelpOf(helpIndicatorIDs[record]);
        return;
    }
}

// The first record points at the hammer, the second at the cheese; each only while its
// tool is unused and the glass it frees is not yet given.
bool Level_5::HelpQualifies(size_t record) const {
    if (record > 1) return false;
    if (record == 0 ? isHammer : isMouse) return false;
    return !HintCompleted(helpIndicatorIDs[record].hintVal);
}

void Level_5::Describe(Describer<Level_5>& d) {
    LevelScript::Describe(d);
    LevelScript::DescribeIdleHelp(d);
    d.Field("hammerLayer", &Level_5::hammerLayer)
        .Field("cheeseeLayer", &Level_5::cheeseeLayer)
        .Field("glasses", &Level_5::glasses)
        .Field("allGirlPanels", &Level_5::allGirlPanels)
        .Field("celebration", &Level_5::celebration)
        .Method("ShowGirlPanels", &Level_5::ShowGirlPanels)
        .Method("ShowGlass", &Level_5::ShowGlass)
        .Method("OnFail", &Level_5::OnFail);
}

}  // namespace ts
