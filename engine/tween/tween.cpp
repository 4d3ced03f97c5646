/*
 * Forwards the calls on a handle to the slot its id names in the pool. The pool is locked afresh
 * for each call, so a handle keeps neither pool nor tween alive. Plain settings are written
 * straight into the slot, while From and the control calls go through the pool. State queries read
 * through Live, and co_await is built on those queries.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <utility>

namespace ts {

// A lost pool or an unknown id skips `change` but still returns the handle, so a builder chain can
// carry on.
template <class F>
Tween& Tween::Configure(F&& change) {
    if (auto pool = pool_.lock())
        if (TweenSlot* s = pool->Find(id_)) change(*s);
    return *this;
}

Tween& Tween::Ease(ts::Ease ease) {
    return Configure([&](TweenSlot& s) { s.ease = ease; });
}

Tween& Tween::Delay(float seconds) {
    return Configure([&](TweenSlot& s) {
        // A delay is stored as negative time: Delay(0.5f) puts the clock at -0.5, and a negative
        // argument counts as 0. After capture the clock is left alone, since resetting it would
        // throw a moving tween back.
        if (s.captured) return;
        s.delay = std::max(seconds, 0.0f);
        s.time = -static_cast<double>(s.delay);
    });
}

Tween& Tween::Loops(int count, LoopType type) {
    return Configure([&](TweenSlot& s) {
        // Every negative count is stored as -1, and 0 becomes 1.
        s.loops = count < 0 ? -1 : std::max(count, 1);
        s.loopType = type;
    });
}

Tween& Tween::Relative(bool relative) {
    return Configure([&](TweenSlot& s) {
        if (!s.captured) s.relative = relative;
    });
}

Tween& Tween::SpeedBased(bool speedBased) {
    return Configure([&](TweenSlot& s) {
        if (!s.captured) s.speedBased = speedBased;
    });
}

Tween& Tween::From(const TweenValue& value) {
    if (auto pool = pool_.lock()) pool->SetFrom(id_, value);
    return *this;
}

Tween& Tween::From(float value) {
    return From(TweenValue::Of(value));
}
Tween& Tween::From(Vec2 value) {
    return From(TweenValue::Of(value));
}
Tween& Tween::From(Vec3 value) {
    return From(TweenValue::Of(value));
}
Tween& Tween::From(ts::Color value) {
    return From(TweenValue::Of(value));
}
Tween& Tween::From(Quat value) {
    return From(TweenValue::Of(value));
}

Tween& Tween::OnComplete(std::function<void()> action) {
    return Configure([&](TweenSlot& s) { s.onComplete = std::move(action); });
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    return Configure([&](TweenSlot& s) { s.onUpdate = std::move(action); });
}

Tween& Tween::OnStepComplete(std::function<void()> action) {
    return Configure([&](TweenSlot& s) { s.onStepComplete = std::move(action); });
}

Tween& Tween::At(float seconds, std::function<void()> action) {
    // Cues add up over repeated calls, whereas a second OnComplete replaces the first.
    return Configure([&](TweenSlot& s) { s.cues.push_back({seconds, std::move(action)}); });
}

Tween& Tween::AutoKill(bool autoKill) {
    return Configure([&](TweenSlot& s) { s.autoKill = autoKill; });
}

void Tween::Kill() {
    if (auto pool = pool_.lock()) pool->Kill(id_);
}

void Tween::Complete() {
    if (auto pool = pool_.lock()) pool->Complete(id_);
}

void Tween::Pause() {
    if (auto pool = pool_.lock()) pool->Pause(id_);
}

void Tween::Play() {
    if (auto pool = pool_.lock()) pool->Play(id_);
}

void Tween::Restart() {
    if (auto pool = pool_.lock()) pool->Restart(id_);
}

void Tween::Rewind() {
    if (auto pool = pool_.lock()) pool->Rewind(id_);
}

// The pool stays owned by its system while the engine lives, so the slot outlives the lock.
const TweenSlot* Tween::Live() const {
    auto pool = pool_.lock();
    const TweenSlot* s = pool ? std::as_const(*pool).Find(id_) : nullptr;
    // A token is optional; once it is no longer alive the tween counts as gone, even while its
    // slot is still in the pool.
    return s && !(s->token && !s->token->alive) ? s : nullptr;
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenSlot* s = Live();
    return s && s->state == TweenState::Running && !s->paused;
}

bool Tween::IsComplete() const {
    const TweenSlot* s = Live();
    return s && s->state == TweenState::Complete;
}

float Tween::duration() const {
    const TweenSlot* s = Live();
    if (!s) return 0;
    if (s->captured) return s->duration;
    // Before capture a speed-based `length` holds a speed, not seconds.
    return s->speedBased ? 0 : s->length;
}

std::optional<TweenValue> Tween::startValue() const {
    const TweenSlot* s = Live();
    if (!s || !s->captured) return std::nullopt;
    return s->from;
}

detail::TweenAwaiter operator co_await(const Tween& tween) {
    // The lambda copies the handle, so the wait does not depend on the caller's Tween. Its first
    // result tells await_ready whether to suspend at all.
    auto running = [tween] { return tween.IsActive() && !tween.IsComplete(); };
    return {{detail::While(running)}, !running()};
}

}  // namespace ts
