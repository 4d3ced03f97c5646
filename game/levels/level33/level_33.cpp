#include "game/levels/level33/level_33.h"

#include "engine/core/describe.h"
#include "game/core/blink_loop.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

void Level_33::OnFirstFrame() {
    StartSequence(Opening());
}

// The blink never ends by itself: it goes on behind the result screens.
Sequence Level_33::Opening() {
    BeginLevel();
    co_await NextFrame();
    co_await Wait(kHelpAfterSeconds);
    PlayLevelSound(helpClip);
    StartSequence(BlinkLoop(allEyes));
}

Sequence Level_33::onWin() {
    co_await Wait(kWinLeadSeconds);
    PlayLevelSound(winClip);
    SetActive(winZombie, true);
    co_await Wait(kWinSceneSeconds);
    ShowWin(1);
}

// The zombie at the window climbs in, then the room shows how it ends.
Sequence Level_33::onDeath(float wait) {
    co_await Wait(wait);
    PlayLevelSound(loseClip);
    SetActive(zombieInRoom, true);
    SetActive(zombieInWindow, false);
    co_await Wait(kZombieInSeconds);
    SetActive(failZombie, true);
    co_await Wait(kFailSceneSeconds);
    ShowLose(0);
}

void Level_33::Describe(Describer<Level_33>& d) {
    LevelScript::Describe(d);
    d.Field("allEyes", &Level_33::allEyes)
        .Field("zombieInWindow", &Level_33::zombieInWindow)
        .Field("zombieInRoom", &Level_33::zombieInRoom)
        .Field("failZombie", &Level_33::failZombie)
        .Field("winZombie", &Level_33::winZombie)
        .Field("helpClip", &Level_33::helpClip)
        .Field("winClip", &Level_33::winClip)
        .Field("loseClip", &Level_33::loseClip);
}

}  // namespace ts
