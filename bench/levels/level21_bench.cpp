#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "game/levels/level21/level_21_object.h"

namespace ts {
namespace {

// The room at its busiest: the man napping under his pulsing "zzz", the radio's notes
// bobbing and the help glowing, while three things keep flying back to the tray as from
// refused drops.
void BM_Level21_ReturningThingsUnderTheGlowingHelp(benchmark::State& state) {
    RunBusyLevelFrames(
        state, 20,
        [](GameHarness& game) {
            game.Find("/LevelParent/Level_21/Napping").SetActive(true);
            game.Find("/LevelParent/Level_21/Radio").SetActive(true);
            game.Drag("BoneItem", "TvItem");
            game.Advance(11);
        },
        [](GameHarness& game) {
            for (const char* item : {"BulbItem", "BoneItem", "PaintingItem"}) {
                Level_21_Object& thing =
                    game.Get<Level_21_Object>(std::string("/LevelParent/Level_21/") + item);
                if (!thing.isReturning) thing.Return();
            }
        });
}
BENCHMARK(BM_Level21_ReturningThingsUnderTheGlowingHelp);

}  // namespace
}  // namespace ts
