#include "engine/tween/tween_system.h"

namespace ts {

TweenSystem::TweenSystem(Engine& engine)
    : engine_(engine), pool_(std::make_shared<TweenPool>(engine)), lastTime_(engine.time()) {}

void TweenSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    // The step is taken from the double-precision clock, the one sequence waits read.
    double now = engine_.time();
    double dt = now - lastTime_;
    lastTime_ = now;
    pool_->Advance(dt);
}

void TweenSystem::OnSceneUnloading() {
    pool_->KillUntargeted();
}

Tween TweenSystem::Create(TweenSetup setup) {
    return Tween(pool_, pool_->Create(std::move(setup)));
}

int TweenSystem::Kill(const Object& target, bool complete) {
    return pool_->KillTarget(target, complete);
}

}  // namespace ts
