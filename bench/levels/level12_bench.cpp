#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "engine/core/transform.h"
#include "game/levels/level12/level_12.h"
#include "game/levels/level12/level_12_object.h"

namespace ts {

namespace {

// The yard at its busiest, in the wider view: the man climbing on the box, over and over
// from the same spot, saying his line, while the refused books fly back to where they lay
// and the help counts down.
void BM_Level12_ClimbAndReturningBooks(benchmark::State& state) {
    int frame = 0;
    Vec3 start;
    RunBusyLevelFrames(
        state, 11,
        [&start](GameHarness& game) {
            game.Advance(Level_12::kOpeningPictureSeconds * 2 + Level_12::kZoomSeconds + 0.1);
            start = game.Find("Man").transform().position();
        },
        [&frame, &start](GameHarness& game) {
            Level_12& level = game.Get<Level_12>("Level_12");
            Level_12_Object& books = game.Get<Level_12_Object>("Books");
            if (!books.isReturning) books.Return();
            // A small climb takes 61 frames; the next one starts as it ends.
            if (frame++ % 61 == 0) {
                level.isManInMovement = false;
                level.totalSteps = 0;
                level._mainManTrans->SetPosition(start);
                level.ManMoveOnObject(game.Get<Level_12_Object>("Box").myFeetObject, false, false,
                                      0);
            }
        });
}
BENCHMARK(BM_Level12_ClimbAndReturningBooks);

}  // namespace
}  // namespace ts
