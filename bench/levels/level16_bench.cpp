#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/level16/level_16.h"

namespace ts {
namespace {

// The bedroom at its busiest: an item growing and flying into its box again and again
// while the strip scrolls, the thief's sweat fades, the policeman peeks in and the alarm's
// neighbours doze with their bobbing snores.
void BM_Level16_ItemsFlyingIntoScrollingBoxes(benchmark::State& state) {
    const std::string level = "/LevelParent/Level_16";
    SceneObject* painting = nullptr;
    RunBusyLevelFrames(
        state, 15,
        [&](GameHarness& game) {
            painting = &game.Find(level + "/Painting/Taken");
            game.Tap("Painting");
            game.Advance(1.25);
        },
        [&](GameHarness& game) {
            Level_16& thief = game.Get<Level_16>(level);
            if (thief.isManInMovement) return;
            // The painting once more, into the fifth box, so that the strip moves each time.
            thief.totalSteps = 4;
            thief.ThiefInAction(
                painting, &game.Find(level + "/Painting/Mark"),
                &game.Get<SpriteRenderer>(level + "/Strip/Shelf/Window/Content/Box1/In"), false, 0);
        });
}
BENCHMARK(BM_Level16_ItemsFlyingIntoScrollingBoxes);

}  // namespace
}  // namespace ts
