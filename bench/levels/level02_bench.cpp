#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "engine/core/transform.h"
#include "game/levels/level02/level_2.h"

namespace ts {
namespace {

constexpr int kFramesPerBlow = 60;

// The caterpillar level's busiest stretch: the girl blowing with the blow effect on, the
// caterpillar sliding and the idle help restarting, one blow after another. The count and
// the caterpillar go back before each blow, so the level never reaches its win.
void BM_Level02_Blowing(benchmark::State& state) {
    int frame = 0;
    RunBusyLevelFrames(
        state, 1,
        [](GameHarness& game) {
            game.Advance(7);
            game.Tap("Bag");
            game.Drag("Chili", "MyGirl");
        },
        [&frame](GameHarness& game) {
            if (++frame % kFramesPerBlow != 0) return;
            Level_2& level = game.Get<Level_2>("Level_2");
            level.blowSteps = 0;
            Vec3 at = level.caterPillar->position();
            level.caterPillar->SetPosition({-1.3f, at.y, at.z});
            level.BlowEffect(game.Find("/LevelParent/Level_2/Helpers/UseGarlic"), false);
        });
}
BENCHMARK(BM_Level02_Blowing);

}  // namespace
}  // namespace ts
