#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "game/levels/level04/level_4.h"
#include "game/levels/level04/level_4_object.h"

namespace ts {
namespace {

// The rich room's busiest stretch: the safe open, most spots rich, the man blinking, the
// sparkle bursting again and again and a valuable flying back from a refused drop.
void BM_Level04_SparkleAndReturn(benchmark::State& state) {
    RunBusyLevelFrames(
        state, 3,
        [](GameHarness& game) {
            game.Drag("MoneyBag", "Candle");
            game.Drag("Diamond", "Man");
            game.Drag("GoldCoin", "Cap");
            game.Drag("Dollars", "Chair");
            game.Drag("Euros", "Radio");
            game.Tap("Safe");
        },
        [](GameHarness& game) {
            Level_4& level = game.Get<Level_4>("Level_4");
            if (level.starFX && !level.starFX->isPlaying()) level.Sparkle({0, 0, 0});
            Level_4_Object& ring = game.Get<Level_4_Object>("DiamondRing");
            if (!ring.isReturning) ring.Return();
        });
}
BENCHMARK(BM_Level04_SparkleAndReturn);

}  // namespace
}  // namespace ts
