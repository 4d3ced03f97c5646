#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace ts {

class Script;

// Shared between a running sequence and the handles to it.
struct SequenceState {
    std::uint64_t id = 0;
    bool finished = false;  // ran to the end, or was stopped
};

// What a suspended sequence waits for; checked once per frame in the sequence phase.
struct SequenceWait {
    // Poll: the predicate is looked at once `seconds` have passed, and a failed look waits
    // `seconds` more from that frame.
    enum class Kind { None, Time, Frame, Until, While, Poll } kind = Kind::None;
    double beginTime = 0;
    std::uint64_t beginFrame = 0;
    double seconds = 0;
    std::function<bool()> predicate;
};

// Return type of a sequence: `Sequence Blink() { co_await Wait(2); ... }`. Nothing runs
// until a script starts it with StartSequence, which runs it at once up to its first wait.
//
// Who owns it: the script it was started on (`level->StartSequence(level->OnWin())` from an
// item belongs to the level). It ends, at its next wait, when that script's object is
// deactivated or destroyed, or when stopped by its handle; disabling the script does not
// stop it. So a sequence that must outlive the object that asks for it (an item that hides
// itself 0.05 s after a drop, a slot that is switched off) is started on the level, or on
// another script whose object stays active: the level owns it. A sequence started on an
// inactive object does not run at all (a warning is logged).
//
// Stopping one by its handle ends that instance only; one that stops itself runs on to its
// next wait and no further. A stopped sequence never resumes, even in the frame it was
// stopped in, and WaitFor on it ends.
class [[nodiscard]] Sequence {
  public:
    struct promise_type {
        SequenceWait wait;
        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

  private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

// Refers to a started sequence; stale handles are harmless.
class SequenceHandle {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<SequenceState> state) : state_(std::move(state)) {}
    bool IsRunning() const { return state_ && !state_->finished; }
    std::uint64_t id() const { return state_ ? state_->id : 0; }
    const std::shared_ptr<SequenceState>& state() const { return state_; }

  private:
    std::shared_ptr<SequenceState> state_;
};

namespace detail {
struct WaitAwaiter {
    SequenceWait wait;
    // Only a poll looks at once: it stands for a loop that tests before its first wait.
    bool await_ready() const { return wait.kind == SequenceWait::Kind::Poll && wait.predicate(); }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

WaitAwaiter Until(std::function<bool()> predicate);
WaitAwaiter While(std::function<bool()> predicate);
WaitAwaiter Poll(std::function<bool()> predicate, double seconds);

// g++ 12 destroys a closure written inside a co_await expression twice. That is harmless
// for one that captures only `this` or references, and corrupts memory for one that owns
// something (a shared_ptr, a string): such a predicate must be named before the co_await,
// and writing it inline is refused here at compile time.
template <class Predicate>
constexpr bool kSafeInCoAwait = std::is_lvalue_reference_v<Predicate> ||
                                std::is_trivially_destructible_v<std::remove_cvref_t<Predicate>>;
}  // namespace detail

// Resumes on the first frame at which `seconds` of game time have passed; zero or less
// than a frame resumes on the next frame. Overshoot is not carried into the next wait.
detail::WaitAwaiter Wait(double seconds);
detail::WaitAwaiter NextFrame();
// Checked from the next frame on, once per frame.
template <class Predicate>
detail::WaitAwaiter WaitUntil(Predicate&& predicate) {
    static_assert(detail::kSafeInCoAwait<Predicate>,
                  "name a predicate that owns captures before co_await (see kSafeInCoAwait)");
    return detail::Until(std::forward<Predicate>(predicate));
}
template <class Predicate>
detail::WaitAwaiter WaitWhile(Predicate&& predicate) {
    static_assert(detail::kSafeInCoAwait<Predicate>,
                  "name a predicate that owns captures before co_await (see kSafeInCoAwait)");
    return detail::While(std::forward<Predicate>(predicate));
}
// Polls: tests at once and then every `seconds` of game time, going on as soon as a test
// holds. It is the loop `while (!predicate()) co_await Wait(seconds);` in one line, with
// that loop's timing: a look that fails waits `seconds` more from the frame it was made in,
// and a predicate that already holds does not wait at all. For what a level looks at only
// now and then ("every 0.1 s test whether the level is at my step").
template <class Predicate>
detail::WaitAwaiter WaitUntil(Predicate&& predicate, double seconds) {
    static_assert(detail::kSafeInCoAwait<Predicate>,
                  "name a predicate that owns captures before co_await (see kSafeInCoAwait)");
    return detail::Poll(std::forward<Predicate>(predicate), seconds);
}
// The same, going on as soon as a test fails: `while (predicate()) co_await Wait(seconds);`.
template <class Predicate>
detail::WaitAwaiter WaitWhile(Predicate&& predicate, double seconds) {
    static_assert(detail::kSafeInCoAwait<Predicate>,
                  "name a predicate that owns captures before co_await (see kSafeInCoAwait)");
    return detail::Poll(
        [holds = std::function<bool()>(std::forward<Predicate>(predicate))] { return !holds(); },
        seconds);
}
// Waits for another sequence to finish.
detail::WaitAwaiter WaitFor(SequenceHandle handle);

}  // namespace ts
