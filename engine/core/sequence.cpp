/*
 * Builds the waits that a sequence suspends on. The factories fill in only the kind and its
 * parameters; the start time and frame are stamped when the coroutine suspends, and the record
 * then moves into the promise, where it outlives the co_await expression's temporary.
 */
#include "engine/core/sequence.h"

#include "engine/core/engine.h"

namespace ts {

namespace detail {
void WaitAwaiter::await_suspend(Sequence::Handle h) {
    Engine& engine = Engine::Current();
    wait.beginTime = engine.time();
    wait.beginFrame = engine.frameCount();
    h.promise().wait = std::move(wait);
}

WaitAwaiter Until(std::function<bool()> predicate) {
    SequenceWait w;
    w.kind = SequenceWait::Kind::Until;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

WaitAwaiter While(std::function<bool()> predicate) {
    SequenceWait w;
    w.kind = SequenceWait::Kind::While;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}
WaitAwaiter Poll(std::function<bool()> predicate, double seconds) {
    SequenceWait w;
    w.kind = SequenceWait::Kind::Poll;
    w.predicate = std::move(predicate);
    w.seconds = seconds;
    return {std::move(w)};
}
}  // namespace detail

detail::WaitAwaiter Wait(double seconds) {
    SequenceWait w;
    w.kind = SequenceWait::Kind::Time;
    w.seconds = seconds;
    return {std::move(w)};
}

detail::WaitAwaiter NextFrame() {
    SequenceWait w;
    w.kind = SequenceWait::Kind::Frame;
    return {std::move(w)};
}

detail::WaitAwaiter WaitFor(SequenceHandle handle) {
    // The handle is captured by value, so the shared state lives as long as the predicate. An
    // empty handle reads as not running, which ends the wait.
    return detail::While([handle] { return handle.IsRunning(); });
}

}  // namespace ts
