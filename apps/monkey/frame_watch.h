#pragma once

#include <functional>
#include <utility>

#include "engine/core/engine.h"

namespace ts {

// Calls its check at the end of every frame the engine runs, after the destroyed objects are
// gone, whoever steps the frame: a scenario command of many frames is watched frame by frame.
class FrameWatch : public EngineSystem {
  public:
    explicit FrameWatch(Engine&) {}
    void Watch(std::function<void()> check) { check_ = std::move(check); }
    void Stop() { check_ = nullptr; }
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::EndOfFrame && check_) check_();
    }

  private:
    std::function<void()> check_;
};

}  // namespace ts
