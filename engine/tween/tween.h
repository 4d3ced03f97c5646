#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween_pool.h"
#include "engine/tween/tween_value.h"

namespace ts {

// A handle to one tween, made by the functions in tweens.h. The builder calls configure
// the tween before it starts (it first advances in the frame after it was made); every
// call is a no-op once the tween is finished or killed, and a stale handle never reaches a
// newer tween. Once its engine is gone a handle reads as finished.
class Tween {
  public:
    Tween() = default;

    // --- configuration ---
    Tween& Ease(ts::Ease ease);
    // Waits this long before taking its start value and moving.
    Tween& Delay(float seconds);
    // `count` legs (-1 = forever); a back-and-forth loop counts each way as one leg, so 2
    // is there and back. The duration is that of one leg.
    Tween& Loops(int count, LoopType type = LoopType::Restart);
    // The target value is a change added to the start value.
    Tween& Relative(bool relative = true);
    // The duration given is a speed in the property's own units per second (degrees for a
    // rotation); the duration becomes the distance over the speed when the tween starts.
    Tween& SpeedBased(bool speedBased = true);
    // Starts from this value instead of the current one; the target takes it at once.
    Tween& From(float value);
    Tween& From(Vec2 value);
    Tween& From(Vec3 value);
    Tween& From(ts::Color value);
    Tween& From(Quat value);
    Tween& From(const TweenValue& value);
    // Runs once, after the last leg.
    Tween& OnComplete(std::function<void()> action);
    // Runs after every advance, with the new value written.
    Tween& OnUpdate(std::function<void()> action);
    // Runs at the end of every leg.
    Tween& OnStepComplete(std::function<void()> action);
    // Runs when each leg passes `seconds` (points past the leg's end fire at its end).
    Tween& At(float seconds, std::function<void()> action);
    // With auto-kill off a finished tween stays, so that it can be restarted or rewound.
    Tween& AutoKill(bool autoKill);

    // --- control ---
    // Stops where it is, without the completion action.
    void Kill();
    // Jumps to where the last leg ends and runs the completion action.
    void Complete();
    void Pause();
    // Resumes a paused or rewound tween; nothing for a running or finished one.
    void Play();
    // Back to the start value, playing again from the beginning (its delay included).
    void Restart();
    // Back to the start value, held there until played.
    void Rewind();

    // --- state ---
    // Not yet finished (or finished and kept by auto-kill off).
    bool IsActive() const;
    bool IsPlaying() const;
    // Finished and kept (auto-kill off).
    bool IsComplete() const;
    // The duration of one leg: as given, or from the speed once the tween has started
    // (0 before that).
    float duration() const;
    // The value it started from, once it has started.
    std::optional<TweenValue> startValue() const;

  private:
    friend class TweenSystem;
    Tween(std::weak_ptr<TweenPool> pool, TweenId id) : pool_(std::move(pool)), id_(id) {}
    template <class F>
    Tween& Configure(F&& change);
    const TweenSlot* Live() const;

    std::weak_ptr<TweenPool> pool_;
    TweenId id_;
};

namespace detail {
struct TweenAwaiter : WaitAwaiter {
    bool over = false;
    bool await_ready() const noexcept { return over; }
};
}  // namespace detail

// `co_await tween;` in a sequence goes on once the tween is over: its last leg done, killed,
// or its target destroyed. Tweens advance before sequences resume, so the sequence goes on
// in the very frame the tween ends, with its last value written: a tween and a Wait of the
// same length begun together end together. A tween that is already over does not wait; a
// paused one holds the sequence; one kept by auto-kill off is over once it is complete.
detail::TweenAwaiter operator co_await(const Tween& tween);

}  // namespace ts
