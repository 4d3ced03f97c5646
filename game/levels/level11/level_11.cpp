/*
 * Counts the catches, runs the girl's cheer and times the two endings. A catch first uses
 * totalSteps to pick the picture to show and then moves the count on through StepCompleted. Both
 * endings are plain waits followed by the result screen.
 */
#include "game/levels/level11/level_11.h"

#include <cstddef>

#include "engine/core/describe.h"
#include "game/core/object_groups.h"

namespace ts {

void Level_11::ShowCaughtThiefs() {
    if (!IsPlaying()) return;
    // The count does not include this catch yet, so the first one shows entry 0. StepCompleted
    // must stay below this, or entry 0 would be skipped. If the row is too short, only the picture
    // is missing and the catch still counts.
    if (totalSteps >= 0 && static_cast<std::size_t>(totalSteps) < allCaughtThieves.size())
        SetActive(allCaughtThieves[static_cast<std::size_t>(totalSteps)], true);
    StepCompleted();
    SetActive(happyGirl, true);
    SetActive(simpleGirl, false);
    Invoke("OffHappyGirl", kHappySeconds);
}

void Level_11::OffHappyGirl() {
    SetActive(simpleGirl, true);
    SetActive(happyGirl, false);
}

Sequence Level_11::onWin() {
    co_await Wait(kWinPauseSeconds);
    co_await Wait(kEndPauseSeconds);
    co_await Wait(kEndHoldSeconds);
    ShowWin(1);
}

Sequence Level_11::onDeath(float wait) {
    co_await Wait(wait);
    co_await Wait(kEndPauseSeconds);
    co_await Wait(kEndHoldSeconds);
    ShowLose(0);
}

void Level_11::Describe(Describer<Level_11>& d) {
    LevelScript::Describe(d);
    d.Field("doorLayer", &Level_11::doorLayer)
        .Field("allCaughtThieves", &Level_11::allCaughtThieves)
        .Field("simpleGirl", &Level_11::simpleGirl)
        .Field("happyGirl", &Level_11::happyGirl)
        .Field("clickClip", &Level_11::clickClip)
        .Field("thiefClip", &Level_11::thiefClip)
        .Method("ShowCaughtThiefs", &Level_11::ShowCaughtThiefs)
        .Method("OffHappyGirl", &Level_11::OffHappyGirl);
}

}  // namespace ts
