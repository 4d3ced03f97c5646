#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "engine/core/transform.h"
#include "game/levels/level36/level_36.h"
#include "game/levels/level36/level_36_maid.h"

namespace ts {

namespace {

// The hall at its busiest: eleven maids blinking at their own pace and the detective with
// them, while the fingerprint clue of the first question darkens the room, lights up the
// suspects' prints, sends the cleared maid walking out and resets the row, over and over
// (she is brought back and the clue played again each time it ends).
void BM_Level36_ScannerClueWithBlinkingRow(benchmark::State& state) {
    constexpr const char* kCleared = "/LevelParent/Level_36/MaidB3";
    RunBusyLevelFrames(
        state, 35, [](GameHarness& game) { game.Advance(Level_36::kFirstQuestionSeconds + 0.5); },
        [&](GameHarness& game) {
            Level_36& level = game.Get<Level_36>("/LevelParent/Level_36");
            if (level.isManInMovement) return;
            Level_36_Maid& maid = game.Get<Level_36_Maid>(kCleared);
            maid.isAvailable = false;
            Vec3 at = maid.transform().position();
            maid.transform().SetPosition({-0.85f, at.y, at.z});
            level.totalSteps = 0;
            level.OnScannerComplete();
        });
}
BENCHMARK(BM_Level36_ScannerClueWithBlinkingRow);

}  // namespace
}  // namespace ts
