#include "platform/headless/headless_runner.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"

namespace ts {

namespace {
// 2.5 s is 150 frames, not 151, though 2.5 * 60 may come out a hair above 150.
constexpr double kFrameEpsilon = 1e-6;
}  // namespace

HeadlessRunner::HeadlessRunner() : previousDevice_(Application::device()) {
    engine_.System<InputSystem>().SetDevice(&pointer_);
    engine_.System<AudioSystem>().SetOut(&audio_);
    Application::SetDevice(&device_);
}

HeadlessRunner::~HeadlessRunner() {
    Application::SetDevice(previousDevice_);
}

void HeadlessRunner::StepFrames(int frames) {
    // Moving the clock by the change of the rounded total keeps 3600 frames exactly one
    // minute, where adding a rounded frame time each frame would drift.
    auto clockAt = [](std::uint64_t frame) {
        return std::chrono::round<WallClock::duration>(
            std::chrono::duration<double>(static_cast<double>(frame) * kFrameTime));
    };
    for (int i = 0; i < frames; ++i) {
        device_.AdvanceClock(clockAt(framesRun_ + 1) - clockAt(framesRun_));
        ++framesRun_;
        engine_.Step(kFrameTime);
    }
}

int HeadlessRunner::Advance(double seconds) {
    if (!(seconds > 0)) return 0;
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrameTime - kFrameEpsilon)));
    StepFrames(frames);
    return frames;
}

}  // namespace ts
