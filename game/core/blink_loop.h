#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"

namespace ts {

// How long a blink loop keeps its overlays off and on.
struct BlinkTiming {
    double hiddenSeconds = 2;
    double shownSeconds = 0.5;
};

// The blink of closed-eye overlays (allEyes) that many levels run from their opening on:
// the overlays go off, stay off hiddenSeconds, come on for shownSeconds, go off again, and
// so on for as long as the sequence's owner lives. It never ends by itself, so the eyes go
// on blinking after a win or a failure and behind the result screens. `beforeEachBlink(n)`,
// when given, runs just before the n-th blink (counted from 0) shows them: a help voice with
// the third blink, a pose switched with every blink. Start it on the level, at the point its
// opening says: StartSequence(BlinkLoop(allEyes)).
Sequence BlinkLoop(std::vector<Ref<SceneObject>> overlays,
                   std::function<void(int blink)> beforeEachBlink = {}, BlinkTiming timing = {});

}  // namespace ts
