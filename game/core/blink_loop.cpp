/*
 * Switches a group of overlays off and on in an endless coroutine.
 */
#include "game/core/blink_loop.h"

#include "game/core/object_groups.h"

namespace ts {

// Takes its arguments by value, since the coroutine still uses them after the caller's own are
// gone.
Sequence BlinkLoop(std::vector<Ref<SceneObject>> overlays,
                   std::function<void(int blink)> beforeEachBlink, BlinkTiming timing) {
    for (int blink = 0;; ++blink) {
        SetAllActive(overlays, false);
        co_await Wait(timing.hiddenSeconds);
        // With the default timing, blink 0 gets here after 2 s and blink 1 after 4.5 s.
        if (beforeEachBlink) beforeEachBlink(blink);
        SetAllActive(overlays, true);
        co_await Wait(timing.shownSeconds);
    }
}

}  // namespace ts
