#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "game/levels/level20/level_20.h"
#include "game/levels/level20/level_20_object.h"

namespace ts {
namespace {

// The gym at its busiest: the strongman lifting one thing after another (the arm pumping,
// the red face, the girl's smile, the arm growing), while the books fly back from a
// refused drop and the girl blinks.
void BM_Level20_LiftsAndReturningBooks(benchmark::State& state) {
    RunBusyLevelFrames(
        state, 19,
        [](GameHarness& game) {
            game.Drag("Apple", "Man");
            game.Advance(0.1);
        },
        [](GameHarness& game) {
            Level_20& level = game.Get<Level_20>("/LevelParent/Level_20");
            Level_20_Object& books = game.Get<Level_20_Object>("/LevelParent/Level_20/Books");
            if (!books.isReturning) books.Return();
            // The rock's lift, at the arm's third size, again as soon as he is free.
            if (!level.isManInMovement) {
                level.totalSteps = 4;
                level.ManInAction(game.Get<Level_20_Object>("/LevelParent/Level_20/Rock").myItem,
                                  false, 5);
            }
        });
}
BENCHMARK(BM_Level20_LiftsAndReturningBooks);

}  // namespace
}  // namespace ts
