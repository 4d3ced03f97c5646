#include "tests/game/levels/test_level/level_test.h"

#include "engine/core/describe.h"
#include "game/core/level_sound.h"
#include "game/hud/ui_manager.h"

namespace ts {

Sequence Level_Test::onWin() {
    MarkWinStarted();
    if (celebration) celebration->SetActive(true);
    PlayLevelSound(winSound);
    co_await Wait(kCelebrationSeconds);
    UIManager::Instance()->ShowLevelWinScreen(1);
}

Sequence Level_Test::onDeath(float wait) {
    MarkDeathStarted();
    co_await Wait(wait);
    if (explosion) explosion->SetActive(true);
    PlayLevelSound(failSound);
    co_await Wait(2);
    UIManager::Instance()->ShowLevelLoseScreen(0);
}

void Level_Test::Describe(Describer<Level_Test>& d) {
    LevelScript::Describe(d);
    d.Field("celebration", &Level_Test::celebration)
        .Field("explosion", &Level_Test::explosion)
        .Field("winSound", &Level_Test::winSound)
        .Field("failSound", &Level_Test::failSound)
        .Method("OnFail", &LevelScript::OnFail);
}

}  // namespace ts
