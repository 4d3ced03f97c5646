#include "game/levels/level21/level_21.h"

#include "engine/core/describe.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

Level_21::Level_21() {
    timerToHelp = kHelpSeconds;
}

void Level_21::OnFirstFrame() {
    StartSequence(Opening());
}

Sequence Level_21::Opening() {
    BeginLevel();
    co_await Wait(0);
    StartIdleHelp(kHelpSeconds);
    co_await Wait(kOpeningSeconds);
}

void Level_21::OnUpdate() {
    if (!IsPlaying()) return;
    // The pillow is looked at while the help still counts; from the run-out on, what it was
    // then holds until the count starts again.
    if (timerToHelp > 0) pillowAtRunOut_ = PillowShows();
    LevelScript::OnUpdate();
}

bool Level_21::PillowShows() const {
    return pillowObj && pillowObj->activeSelf();
}

bool Level_21::IdleHelpQualifies(std::size_t index) const {
    return !pillowAtRunOut_ && LevelScript::IdleHelpQualifies(index);
}

void Level_21::BubbleStatus() {
    RestartIdleHelp(kHelpSeconds);
}

void Level_21::OnGoalNotReached() {
    timerToHelp = kHelpSeconds;
}

// The man takes his final pose and the win sound plays.
Sequence Level_21::onWin() {
    co_await Wait(kWinPoseDelaySeconds);
    SetActive(man_3, true);
    SetActive(man_1, false);
    SetActive(man_2, false);
    PlayLevelSound(winClip);
    co_await Wait(kWinPoseSeconds);
    ShowWin(1);
}

void Level_21::Describe(Describer<Level_21>& d) {
    LevelScript::Describe(d);
    LevelScript::DescribeIdleHelp(d);
    d.Field("shovelLayer", &Level_21::shovelLayer)
        .Field("man_1", &Level_21::man_1)
        .Field("man_2", &Level_21::man_2)
        .Field("man_3", &Level_21::man_3)
        .Field("winClip", &Level_21::winClip)
        .Field("pillowObj", &Level_21::pillowObj)
        .Method("BubbleStatus", &Level_21::BubbleStatus);
}

}  // namespace ts
