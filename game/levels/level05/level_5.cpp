/*
 * Counts the glasses given to the girls and runs the idle help beside them. ShowGlass shows a
 * picture, restarts the help clock and completes a step; OnUpdate ticks that clock, and
 * IdleHelpQualifies decides which hint may appear.
 */
#include "game/levels/level05/level_5.h"

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "game/core/object_groups.h"

namespace ts {

Level_5::Level_5() {
    timerToHelp = kHelpSeconds;
}

void Level_5::OnFirstFrame() {
    BeginLevel();
    ShowGirlPanels(false);
    StartIdleHelp(kHelpSeconds);
}

void Level_5::OnUpdate() {
    if (!IsPlaying()) return;
    // Too early for help: the run-out swallows this frame, tap effect included.
    if (TickIdleHelp() && totalSteps < kGlassesBeforeHelp) return;
    TapEffect();
}

void Level_5::ShowGirlPanels(bool show) {
    for (const Ref<Collider2D>& panel : allGirlPanels)
        if (panel) panel->SetEnabled(show);
}

// totalSteps is read before StepCompleted raises it, so it serves as the index: with 3 glasses
// given, glasses[3], the fourth picture, appears. Calls beyond maxTotalSteps do nothing, and a
// list that is too short still lets the step count.
void Level_5::ShowGlass() {
    if (totalSteps >= maxTotalSteps) return;
    RestartIdleHelp(kHelpSeconds);
    if (totalSteps < static_cast<int>(glasses.size())) SetActive(glasses[totalSteps], true);
    StepCompleted();
}

void Level_5::OnGoalNotReached() {
    timerToHelp = kHelpSeconds;
}

// The celebration shows for 2.5 s in all before ShowWin.
Sequence Level_5::onWin() {
    SetActive(celebration, true);
    co_await Wait(0.5);
    co_await Wait(1);
    co_await Wait(1);
    ShowWin(1);
}

void Level_5::OnFail(float) {
    FailAtOnce();
}

bool Level_5::IdleHelpQualifies(std::size_t index) const {
    if (totalSteps < kGlassesBeforeHelp || index > 1) return false;
    if (index == 0 ? isHammer : isMouse) return false;
    return LevelScript::IdleHelpQualifies(index);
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
        .Method("ShowGlass", &Level_5::ShowGlass);
}

}  // namespace ts
