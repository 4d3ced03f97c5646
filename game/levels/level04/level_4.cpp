#include "game/levels/level04/level_4.h"

#include "engine/core/describe.h"
#include "game/core/blink_loop.h"

namespace ts {

void Level_4::OnFirstFrame() {
    BeginLevel();
    StartSequence(Opening());
}

// The eyes are open for the first 2 s; the blink then never stops on its own, so they go
// on blinking behind the result screens.
Sequence Level_4::Opening() {
    co_await Wait(kFirstBlinkDelay);
    StartSequence(BlinkLoop(allEyes));
}

Sequence Level_4::onWin() {
    co_await Wait(kWinScreenDelay);
    ShowWin(1);
}

void Level_4::OnFail(float) {
    FailAtOnce();
}

void Level_4::Sparkle(Vec3 at) {
    if (!starFX) return;
    starFX->transform().SetPosition(at);
    starFX->Play();
}

void Level_4::Describe(Describer<Level_4>& d) {
    LevelScript::Describe(d);
    d.Field("allEyes", &Level_4::allEyes).Field("starFX", &Level_4::starFX);
}

}  // namespace ts
