#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "game/core/item_shake.h"
#include "game/levels/level33/level_33.h"
#include "game/levels/level33/level_33_object.h"

namespace ts {

namespace {

// The girl's room at its busiest: the zombie walking its legs in the garden and the girl
// blinking, while the first board flies back from a refused drop (again as it lands) and
// the second one, pressed out of its turn, starts its shake anew every frame.
void BM_Level33_WalkBlinkReturnAndShake(benchmark::State& state) {
    RunBusyLevelFrames(
        state, 32,
        [](GameHarness& game) {
            game.Advance(Level_33::kHelpAfterSeconds + 0.5);
            game.Tap("/LevelParent/Level_33/WoodBox/Tap");
        },
        [](GameHarness& game) {
            Level_33_Object& first = game.Get<Level_33_Object>("Plank1");
            Level_33_Object& second = game.Get<Level_33_Object>("Plank2");
            if (!first.isReturning) first.Return();
            ShakeInPlace(second);
        });
}
BENCHMARK(BM_Level33_WalkBlinkReturnAndShake);

}  // namespace
}  // namespace ts
