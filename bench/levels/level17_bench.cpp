#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "game/levels/level17/level_17.h"
#include "game/levels/level17/level_17_object.h"

namespace ts {
namespace {

// The kitchen at its busiest: the chef raising, swinging and cracking one lobster after
// another (each swing followed by the shrimp, the heart and the next lobster sliding to the
// board), while the knife flies back from a refused drop and the girl blinks.
void BM_Level17_CrackingSwingsAndReturningKnife(benchmark::State& state) {
    RunBusyLevelFrames(
        state, 16,
        [](GameHarness& game) {
            game.Drag("Hammer", "Chef");
            game.Advance(1.2);
        },
        [](GameHarness& game) {
            Level_17& level = game.Get<Level_17>("/LevelParent/Level_17");
            Level_17_Object& knife = game.Get<Level_17_Object>("/LevelParent/Level_17/Knife");
            Level_17_Object& rock = game.Get<Level_17_Object>("/LevelParent/Level_17/Rock");
            if (!knife.isReturning) knife.Return();
            // The rock's swing again, on the second lobster, as soon as the chef is free.
            if (!level.isManInMovement) {
                level.totalSteps = 1;
                level.ManInAction(rock.upHand_Item, rock.breakHand_Item, false, true);
            }
        });
}
BENCHMARK(BM_Level17_CrackingSwingsAndReturningKnife);

}  // namespace
}  // namespace ts
