#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "game/levels/level05/level_5.h"
#include "game/levels/level05/level_5_object.h"

namespace ts {
namespace {

// The girls' room at its busiest: six glasses on the shelf, the vase smashed, the help
// bobbing over the cheese, a glass flying back from a refused drop again and again while
// the girls get ready for it and stop.
void BM_Level05_HelpAndReturningGlass(benchmark::State& state) {
    RunBusyLevelFrames(
        state, 4,
        [](GameHarness& game) {
            Level_5& level = game.Get<Level_5>("Level_5");
            const char* girls[] = {"GirlLeft", "GirlMiddle", "GirlRight"};
            const char* hidingPlaces[] = {"Hat", "Window", "Cupboard", "Sofa"};
            for (const char* place : hidingPlaces) game.Tap(place);
            for (int glass = 1; glass <= 6; ++glass) {
                // The scenario pointer aims at the girl before the pick-up enables her.
                level.ShowGirlPanels(true);
                game.Drag("Glass" + std::to_string(glass), girls[glass % 3]);
            }
            game.Drag("Hammer", "Vase");
            game.Advance(Level_5::kHelpSeconds + 0.2);
        },
        [](GameHarness& game) {
            Level_5& level = game.Get<Level_5>("Level_5");
            Level_5_Object& glass = game.Get<Level_5_Object>("Glass9");
            level.ShowGirlPanels(!glass.isReturning);
            if (!glass.isReturning) glass.Return();
        });
}
BENCHMARK(BM_Level05_HelpAndReturningGlass);

}  // namespace
}  // namespace ts
