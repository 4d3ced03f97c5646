#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/level14/level_14.h"
#include "game/levels/level14/level_14_object.h"

namespace ts {
namespace {

// The room at its busiest: a treasure growing, flying into the fourth box and settling
// there while the strip scrolls, over and over, with the thief sneaking, the lock pulsing
// and the key gliding back from a refused drop.
void BM_Level14_PackingWhileTheStripScrolls(benchmark::State& state) {
    RunBusyLevelFrames(
        state, 13,
        [](GameHarness& game) {
            game.Drag("Bone", "Dog");
            game.Advance(0.1);
        },
        [](GameHarness& game) {
            Level_14& level = game.Get<Level_14>("Level_14");
            Level_14_Object& key = game.Get<Level_14_Object>("Key");
            if (!key.isReturning) key.Return();
            if (level.IsBusy()) return;
            // Into the fourth box again: the strip moves between its first two places.
            level.totalSteps = 3;
            level.ThiefInAction(&game.Find("Crown"),
                                &game.Get<SpriteRenderer>("/LevelParent/Level_14/ItemInBox"), false,
                                0);
        });
}
BENCHMARK(BM_Level14_PackingWhileTheStripScrolls);

}  // namespace
}  // namespace ts
