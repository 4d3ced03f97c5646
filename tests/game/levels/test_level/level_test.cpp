/*
 * Plays the test level's two endings as sequences: each shows its object, plays its sound and lets
 * some time pass before asking for the result screen.
 */
#include "tests/game/levels/test_level/level_test.h"

#include "engine/core/describe.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

Sequence Level_Test::onWin() {
    SetActive(celebration, true);
    PlayLevelSound(winSound);
    co_await Wait(kCelebrationSeconds);
    ShowWin(1);
}

Sequence Level_Test::onDeath(float wait) {
    // The caller's wait runs first, so the lose screen is asked for wait + 2 seconds after the
    // start.
    co_await Wait(wait);
    SetActive(explosion, true);
    PlayLevelSound(failSound);
    co_await Wait(2);
    ShowLose(0);
}

void Level_Test::Describe(Describer<Level_Test>& d) {
    LevelScript::Describe(d);
    d.Field("celebration", &Level_Test::celebration)
        .Field("explosion", &Level_Test::explosion)
        .Field("winSound", &Level_Test::winSound)
        .Field("failSound", &Level_Test::failSound);
}

}  // namespace ts
