#pragma once

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace ts {

// Outside services may answer on threads of their own, while every piece of game state
// belongs to the engine's main thread. Their answers are posted here and run in the frame's
// per-frame phase, after the scripts' own steps, in the order they were posted.
class MainThread {
  public:
    // From any thread.
    static void Post(std::function<void()> work);
    // Makes sure `engine` runs posted work every frame.
    static void Attach(Engine& engine);
    // Runs the work posted so far; work posted meanwhile waits for the next frame.
    static void RunPending();
    static void DropPending();
};

// A completion for an outside service: it hands its arguments to `step(script, args...)` on
// the main thread, which runs only if the script is still there by then.
template <class T, class Step>
auto ContinueOnMainThread(T& script, Step step) {
    return [self = Ref<T>(script), step](auto... args) {
        MainThread::Post([self, step, args...] {
            if (T* target = self.get()) step(*target, args...);
        });
    };
}

// The engine side of MainThread: runs the posted work once per frame.
class MainThreadPump : public EngineSystem {
  public:
    explicit MainThreadPump(Engine&) {}
    // Work left over belongs to the scripts of this engine, which are going away with it.
    ~MainThreadPump() override { MainThread::DropPending(); }
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Update) MainThread::RunPending();
    }
};

}  // namespace ts
