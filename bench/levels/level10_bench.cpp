#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "game/levels/level10/level_10.h"
#include "game/levels/level10/level_10_object.h"

namespace ts {

namespace {

// The yard at its busiest: five pieces up, the man climbing onto the newest again and
// again, a refused piece flying back, and the balloon and the window's glow swinging.
void BM_Level10_ClimbingManAndReturningPiece(benchmark::State& state) {
    int frame = 0;
    RunBusyLevelFrames(
        state, 9,
        [](GameHarness& game) {
            const char* pieces[] = {"Piece1", "Piece2", "Piece3", "Piece4"};
            for (const char* piece : pieces) game.Drag(piece, "Spot");
            game.Tap("Bush");
            game.Drag("PieceBehindBush", "Spot");
        },
        [&frame](GameHarness& game) {
            Level_10& level = game.Get<Level_10>("Level_10");
            auto& refused = game.Get<Level_10_Object>("RottenPiece");
            if (!refused.isReturning) refused.Return();
            // The climb takes a second (60 frames); it starts again as it ends.
            if (frame++ % 60 == 0) level.ManUpwardStep(level.NextPartHeight());
        });
}
BENCHMARK(BM_Level10_ClimbingManAndReturningPiece);

}  // namespace
}  // namespace ts
