#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "game/core/hint_step.h"
#include "game/levels/level18/level_18.h"
#include "game/levels/level18/level_18_object.h"

namespace ts {

namespace {

// The room at its busiest: the boy tumbling through his four moves one fall after another
// (a fall starts again as soon as he stands), while the soap flies back from a refused drop
// and the eyes blink.
void BM_Level18_FallsAndReturningSoap(benchmark::State& state) {
    RunBusyLevelFrames(
        state, 17,
        [](GameHarness& game) {
            game.Drag("Banana", "Boy");
            game.Advance(0.3);
        },
        [](GameHarness& game) {
            Level_18& level = game.Get<Level_18>("/LevelParent/Level_18");
            Level_18_Object& soap = game.Get<Level_18_Object>("/LevelParent/Level_18/Soap");
            if (!soap.isReturning) soap.Return();
            if (!level.isManInMovement) {
                level.totalSteps = 1;
                level.ManInAction(soap.myItem, kNoHintStep);
            }
        });
}
BENCHMARK(BM_Level18_FallsAndReturningSoap);

}  // namespace
}  // namespace ts
