#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "game/levels/level19/level_19.h"
#include "game/levels/level19/level_19_object.h"

namespace ts {
namespace {

// The kitchen and the street at their busiest: the boy out and back with the pan and his
// mother's visit after it, played over and over, the subtitle changing with each line, while
// the bill flies back from a refused drop.
void BM_Level19_PanAndMotherWithReturningBill(benchmark::State& state) {
    RunBusyLevelFrames(
        state, 18,
        [](GameHarness& game) {
            game.Advance(7);
            Level_19& level = game.Get<Level_19>("Level_19");
            level.Scene_2->SetActive(true);
            level.Scene_1->SetActive(false);
            level.totalSteps = 2;
            game.Frames(2);
        },
        [](GameHarness& game) {
            Level_19& level = game.Get<Level_19>("Level_19");
            Level_19_Object& bill = game.Get<Level_19_Object>("Bill");
            if (!bill.isReturning) bill.Return();
            if (!level.IsBusy()) {
                level.totalSteps = 2;
                level.ManInAction(level.item_Pan, 2);
            }
        });
}
BENCHMARK(BM_Level19_PanAndMotherWithReturningBill);

}  // namespace
}  // namespace ts
