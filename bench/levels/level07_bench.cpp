#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "engine/core/camera.h"
#include "game/levels/level07/level_7_object.h"
#include "platform/headless/headless_pointer.h"

namespace ts {
namespace {

// The house at its busiest: the pointer held at a side edge pans the camera along (turning
// to the other edge at either end), the snake and the mouse run their paths, and the hammer
// keeps flying back into its slot of the tray.
void BM_Level07_PanningWhileTargetsRunAndAToolReturns(benchmark::State& state) {
    constexpr float kLeftEdge = 20;
    constexpr float kRightEdge = 1060;
    constexpr float kMiddleHeight = 960;
    float edge = kLeftEdge;
    RunBusyLevelFrames(
        state, 6,
        [&edge](GameHarness& game) {
            HeadlessPointer& pointer = game.session().pointer();
            pointer.MoveTo({edge, kMiddleHeight});
            pointer.Press();
            game.Frames(1);
        },
        [&edge](GameHarness& game) {
            auto& hammer = game.Get<Level_7_Object>(
                "/LevelParent/Level_7/Screen/TrayBar/Content/SlotHammer/Hammer");
            if (!hammer.isReturning) hammer.Return();
            float x = Camera::Main()->transform().position().x;
            if (edge == kLeftEdge && x <= -4.5f) edge = kRightEdge;
            if (edge == kRightEdge && x >= 4.5f) edge = kLeftEdge;
            game.session().pointer().MoveTo({edge, kMiddleHeight});
        });
}
BENCHMARK(BM_Level07_PanningWhileTargetsRunAndAToolReturns);

}  // namespace
}  // namespace ts
