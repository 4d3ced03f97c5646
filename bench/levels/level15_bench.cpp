#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/levels/level_bench.h"
#include "game/levels/level15/level_15_object.h"
#include "platform/headless/headless_pointer.h"

namespace ts {
namespace {

// The room at its busiest: the ball is held and swung round the room above the shadows,
// the tray standing still under it, while the robot keeps gliding back into its cell.
void BM_Level15_HeldPieceWhileAnotherReturns(benchmark::State& state) {
    constexpr float kCentreX = 540;
    constexpr float kCentreY = 800;
    constexpr float kRadius = 300;
    int frame = 0;
    RunBusyLevelFrames(
        state, 14,
        [](GameHarness& game) {
            HeadlessPointer& pointer = game.session().pointer();
            // The ball's cell, second in the tray.
            pointer.MoveTo({279, 1396});
            pointer.Press();
            game.Frames(1);
        },
        [&state, &frame](GameHarness& game) {
            const std::string cells = "/LevelParent/Level_15/Screen/TrayBar/Content";
            if (!game.Get<Level_15_Object>(cells + "/CellBall/Ball").isDrag)
                state.SkipWithError("the ball is not held");
            auto& robot = game.Get<Level_15_Object>(cells + "/CellRobot/Robot");
            if (!robot.isReturning) robot.Return();
            float turn = 0.05f * static_cast<float>(frame++);
            game.session().pointer().MoveTo(
                {kCentreX + kRadius * std::cos(turn), kCentreY + kRadius * std::sin(turn)});
        });
}
BENCHMARK(BM_Level15_HeldPieceWhileAnotherReturns);

}  // namespace
}  // namespace ts
