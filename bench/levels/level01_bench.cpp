#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "engine/core/transform.h"
#include "game/levels/level01/level_1.h"

namespace ts {
namespace {

constexpr int kFramesPerFloor = 8 * 60;

// The rope level's busiest stretch: the girl climbing, the camera following her a floor
// down and a blind closing, all at once. Each time the camera arrives, the camera and the
// girl go back up and the floor's descent starts again.
void BM_Level01_FloorDescent(benchmark::State& state) {
    int frame = 0;
    RunBusyLevelFrames(
        state, 0,
        [](GameHarness& game) {
            game.Advance(1);
            game.Drag("Socks", "Girl");
            game.Advance(4.2);
            game.Drag("Hair", "Girl");
        },
        [&frame](GameHarness& game) {
            if (++frame % kFramesPerFloor != 0) return;
            Level_1& level = game.Get<Level_1>("Level_1");
            Vec3 cam = level.camTransform->position();
            level.camTransform->SetPosition({cam.x, cam.y + 8, cam.z});
            Vec3 girl = level._girlTransform->position();
            level._girlTransform->SetPosition({girl.x, girl.y + 4, girl.z});
            level.CheckCam();
        });
}
BENCHMARK(BM_Level01_FloorDescent);

}  // namespace
}  // namespace ts
