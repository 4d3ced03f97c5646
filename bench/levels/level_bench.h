#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "engine/prefs/prefs.h"
#include "tests/game/support/game_harness.h"

namespace ts {

// Loads GamePlay with the level of index `levelIndex` from the shipped list, lets `setUp`
// play it up to its busiest moment (taps, drags, waits), then times whole frames while
// `keepBusy` says that moment lasts (it may replay the moment to keep it going).
inline void RunBusyLevelFrames(benchmark::State& state, int levelIndex,
                               const std::function<void(GameHarness&)>& setUp,
                               const std::function<void(GameHarness&)>& keepBusy) {
    GameHarness game("");
    Prefs::SetInt("Level", levelIndex);
    game.LoadScene("GamePlay");
    setUp(game);
    for (auto _ : state) {
        keepBusy(game);
        game.Frames(1);
    }
}

}  // namespace ts
