#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "game/levels/level06/level_6.h"
#include "game/levels/level06/level_6_object.h"

namespace ts {
namespace {

// The doorway at its busiest: the second door's step scene playing over and over while
// the doors still shut wait for their turn and the coat flies back from a refused drop.
void BM_Level06_StepSceneAndReturningCoat(benchmark::State& state) {
    int frame = 0;
    RunBusyLevelFrames(
        state, 5,
        [](GameHarness& game) {
            game.Tap("Boy");
            game.Advance(Level_6::kStepSeconds + 0.1);
            game.Tap("Mat");
        },
        [&frame](GameHarness& game) {
            Level_6& level = game.Get<Level_6>("Level_6");
            Level_6_Object& coat = game.Get<Level_6_Object>("Coat");
            if (!coat.isReturning) coat.Return();
            // The scene of step 1 takes 61 frames; it is started again as it ends.
            if (frame++ % 61 == 0) {
                level.totalSteps = 1;
                level.CheckSteps();
            }
        });
}
BENCHMARK(BM_Level06_StepSceneAndReturningCoat);

}  // namespace
}  // namespace ts
