/*
 * Switches the tray's scrolling on request and delays the win screen.
 */
#include "game/levels/level15/level_15.h"

#include "engine/core/describe.h"
#include "engine/ui/scroll_view.h"

namespace ts {

void Level_15::SetTrayScrolling(bool on) {
    if (_scrollRect) _scrollRect->SetEnabled(on);
}

// The two waits add up, so the win screen comes 0.5 + 1 = 1.5 s after this starts.
Sequence Level_15::onWin() {
    co_await Wait(kWinSceneDelay);
    co_await Wait(kWinSceneSeconds);
    ShowWin(1);
}

void Level_15::Describe(Describer<Level_15>& d) {
    LevelScript::Describe(d);
    d.Field("shovelLayer", &Level_15::shovelLayer)
        .Field("_scrollRect", &Level_15::_scrollRect)
        .Field("clickClip", &Level_15::clickClip);
}

}  // namespace ts
