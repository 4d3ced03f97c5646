/*
 * Checks how a headless runner keeps time and connects its parts. Seconds turn into whole frames
 * of a sixtieth, and the device's clock moves along with them. The runner's device serves
 * Application for as long as the runner lives, and pointer actions show up in the input system on
 * the next stepped frame.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/app/application.h"
#include "engine/input/input_system.h"
#include "platform/headless/headless_runner.h"

namespace ts {
namespace {

TEST(HeadlessRunnerTest, AdvanceRunsTheWholeFramesCoveringTheTime) {
    struct Case {
        double seconds;
        int frames;
    };
    // Part of a frame counts as a whole one: 0.51 s is 30.6 frames, so 31 run. Rounding must not
    // add one to an exact count, so 0.3 s stays at 18. Zero and negative times run nothing.
    const Case cases[] = {
        {2.5, 150}, {1.0 / 60.0, 1}, {0.001, 1}, {1e-9, 1}, {0.51, 31}, {0.3, 18}, {0, 0}, {-1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        HeadlessRunner runner;
        EXPECT_EQ(runner.Advance(c.seconds), c.frames);
        EXPECT_EQ(runner.engine().frameCount(), static_cast<std::uint64_t>(c.frames));
        EXPECT_NEAR(runner.engine().time(), c.frames / 60.0, 1e-9);
        EXPECT_FLOAT_EQ(runner.engine().deltaTime(), c.frames ? 1.0f / 60.0f : 0.0f);
    }
}

TEST(HeadlessRunnerTest, WallClockMovesWithTheFrames) {
    HeadlessRunner runner;
    runner.StepFrames(60 * 60);
    // 3600 frames must make exactly one minute, with no drift from a sixtieth of a second that has
    // no exact decimal form.
    EXPECT_EQ(runner.device().Now() - HeadlessDevice::DefaultStart(), std::chrono::minutes(1));
    runner.device().AdvanceClock(std::chrono::hours(25));
    runner.StepFrames(30);
    // 3630 frames are 60.5 seconds, added to the 25 hours moved by hand.
    EXPECT_EQ(runner.device().Now() - HeadlessDevice::DefaultStart(),
              std::chrono::hours(25) + std::chrono::milliseconds(60500));
}

TEST(HeadlessRunnerTest, DeviceIsTheApplicationsWhileTheRunnerLives) {
    ASSERT_EQ(Application::device(), nullptr);
    {
        HeadlessRunner outer;
        EXPECT_EQ(Application::device(), &outer.device());
        {
            HeadlessRunner inner;
            EXPECT_EQ(Application::device(), &inner.device());
        }
        // The inner runner's end brings back the outer device and not null.
        EXPECT_EQ(Application::device(), &outer.device());
    }
    EXPECT_EQ(Application::device(), nullptr);
}

TEST(HeadlessRunnerTest, PointerFeedsTheInputSystem) {
    HeadlessRunner runner;
    const InputSystem& input = runner.engine().System<InputSystem>();
    runner.pointer().MoveTo({540, 960});
    runner.pointer().Press();
    runner.StepFrames(1);
    EXPECT_TRUE(input.frame().down);
    EXPECT_EQ(input.frame().position.x, 540);
    EXPECT_EQ(input.frame().position.y, 960);
    runner.StepFrames(1);
    // The press is reported as down for a single frame, then as held until the release.
    EXPECT_FALSE(input.frame().down);
    EXPECT_TRUE(input.frame().held);
    runner.pointer().Release();
    runner.StepFrames(1);
    EXPECT_TRUE(input.frame().up);
}

}  // namespace
}  // namespace ts
