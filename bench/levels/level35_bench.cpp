#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "game/core/item_shake.h"
#include "game/levels/level35/level_35.h"
#include "game/levels/level35/level_35_object.h"

namespace ts {

namespace {

// The sea at its busiest: the fish swimming to and fro, the chest rising in a good thing's
// scene (started again as it ends, the count held below the goal), a thing pressed during
// the scene starting its shake anew every frame, and another flying back from a refused
// drop (again as it lands).
void BM_Level35_RiseShakeAndReturn(benchmark::State& state) {
    int frame = 0;
    RunBusyLevelFrames(
        state, 34,
        [](GameHarness& game) {
            game.Drag("/LevelParent/Level_35/Fish", "/LevelParent/Level_35/Treasure/GirlPanel");
            game.Advance(1);
        },
        [&frame](GameHarness& game) {
            Level_35& level = game.Get<Level_35>("Level_35");
            // A good thing's scene takes 120 frames.
            if (frame++ % 121 == 0) {
                level.totalSteps = 0;
                level.GirlInAction(game.Find("/LevelParent/Level_35/Treasure/RingOn"), false, false,
                                   0);
            }
            ShakeInPlace(game.Get<Level_35_Object>("Log"));
            Level_35_Object& canoe = game.Get<Level_35_Object>("Canoe");
            if (!canoe.isReturning) canoe.Return();
        });
}
BENCHMARK(BM_Level35_RiseShakeAndReturn);

}  // namespace
}  // namespace ts
