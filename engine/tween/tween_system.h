#pragma once

#include <memory>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_pool.h"

namespace ts {

// Advances every tween of the engine once a frame, in FramePhase::Tweens (after delayed
// calls, before sequences resume), on the game clock.
class TweenSystem : public EngineSystem {
  public:
    explicit TweenSystem(Engine& engine);

    void OnPhase(FramePhase phase) override;
    void OnSceneUnloading() override;

    Tween Create(TweenSetup setup);
    // Kills (or completes) the tweens on `target`: a component, or a scene object with
    // every component on it. Returns how many there were.
    int Kill(const Object& target, bool complete = false);
    size_t liveCount() const { return pool_->liveCount(); }

  private:
    Engine& engine_;
    std::shared_ptr<TweenPool> pool_;
    double lastTime_;
};

}  // namespace ts
