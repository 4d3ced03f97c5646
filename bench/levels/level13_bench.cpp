#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "engine/core/transform.h"
#include "game/levels/level13/level_13.h"
#include "game/levels/level13/level_13_object.h"

namespace ts {

namespace {

// The beach party at its busiest: the boy dashing off to tie the front dancer with the
// rope, over and over, in his puff of smoke, while the dancers sway and step down, the
// refused scarf flies back to where it lay and the help counts down.
void BM_Level13_TieAndReturningScarf(benchmark::State& state) {
    int frame = 0;
    Vec3 groupStart;
    RunBusyLevelFrames(
        state, 12,
        [&groupStart](GameHarness& game) {
            game.Frames(2);
            groupStart = game.Find("Dancers").transform().localPosition();
        },
        [&frame, &groupStart](GameHarness& game) {
            Level_13& level = game.Get<Level_13>("Level_13");
            Level_13_Object& scarf = game.Get<Level_13_Object>("Scarf");
            if (!scarf.isReturning) scarf.Return();
            // A tie takes 60 frames and the boy's way back 6 more; the next starts after.
            if (frame++ % 67 == 0) {
                level.isManInMovement = false;
                level.totalSteps = 0;
                level._dancingGroup->SetLocalPosition(groupStart);
                level.ManTieGirl(game.Get<Level_13_Object>("Rope").myTie, false, false);
            }
        });
}
BENCHMARK(BM_Level13_TieAndReturningScarf);

}  // namespace
}  // namespace ts
