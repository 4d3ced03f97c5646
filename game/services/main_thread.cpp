/*
 * Keeps one queue for the whole process behind a mutex: Post appends to it from any thread, and
 * RunPending empties it and runs the work in order.
 */
#include "game/services/main_thread.h"

#include <mutex>
#include <vector>

namespace ts {

namespace {

struct PostedWork {
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
};

PostedWork& Posted() {
    static PostedWork posted;
    return posted;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    PostedWork& posted = Posted();
    std::lock_guard lock(posted.mutex);
    posted.queue.push_back(std::move(work));
}

void MainThread::Attach(Engine& engine) {
    engine.System<MainThreadPump>();
}

void MainThread::RunPending() {
    std::vector<std::function<void()>> due;
    {
        PostedWork& posted = Posted();
        std::lock_guard lock(posted.mutex);
        due.swap(posted.queue);
    }
    // Runs with the lock released: work may itself call Post, which would otherwise lock the same
    // mutex twice on one thread.
    for (auto& work : due) work();
}

void MainThread::DropPending() {
    PostedWork& posted = Posted();
    std::lock_guard lock(posted.mutex);
    posted.queue.clear();
}

}  // namespace ts
