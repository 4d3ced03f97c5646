#pragma once

#include <cstdint>

#include "engine/app/device.h"
#include "engine/core/engine.h"
#include "platform/headless/headless_audio_out.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_pointer.h"

namespace ts {

// An engine wired to the headless devices and run at a fixed 60 frames per second: the
// pointer feeds the input system, the audio system talks to the recording audio out, and the
// device is the application's for as long as the runner lives. Every frame also moves the
// device's wall clock by one frame time.
class HeadlessRunner {
  public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    HeadlessRunner();
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    Engine& engine() { return engine_; }
    HeadlessPointer& pointer() { return pointer_; }
    HeadlessDevice& device() { return device_; }
    HeadlessAudioOut& audio() { return audio_; }

    void StepFrames(int frames);
    // Runs the whole frames that cover `seconds` (2.5 s is 150 frames, 0.001 s is one) and
    // returns how many ran.
    int Advance(double seconds);

  private:
    // Declared before the engine, so they outlive it.
    HeadlessPointer pointer_;
    HeadlessDevice device_;
    HeadlessAudioOut audio_;
    Engine engine_;
    Device* previousDevice_ = nullptr;
    std::uint64_t framesRun_ = 0;
};

}  // namespace ts
