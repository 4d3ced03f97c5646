#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace ts {

class Script;

// Shared between a running sequence and the handles to it.
struct SequenceState {
    std::uint64_t id = 0;
    bool finished = false;  // ran to the end, or was stopped
};

// What a suspended sequence waits for; checked once per frame in the sequence phase.
struct SequenceWait {
    enum class Kind { None, Time, Frame, Until, While } kind = Kind::None;
    double beginTime = 0;
    std::uint64_t beginFrame = 0;
    double seconds = 0;
    std::function<bool()> predicate;
};

// Return type of a sequence: `Sequence Blink() { co_await Wait(2); ... }`. Nothing runs
// until a script starts it with StartSequence, which runs it at once up to its first wait.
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
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the first frame at which `seconds` of game time have passed; zero or less
// than a frame resumes on the next frame. Overshoot is not carried into the next wait.
detail::WaitAwaiter Wait(double seconds);
detail::WaitAwaiter NextFrame();
// Checked from the next frame on, once per frame.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);
// Waits for another sequence to finish.
detail::WaitAwaiter WaitFor(SequenceHandle handle);

}  // namespace ts
