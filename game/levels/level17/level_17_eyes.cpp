#include "game/levels/level17/level_17_eyes.h"

#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"

namespace ts {

void Level_17_Eyes::OnCreated() {
    render = object().GetComponent<SpriteRenderer>();
    StartSequence(Blink());
}

// The eyes stay open a little longer the first time, then blink every 2 to 2.5 s.
Sequence Level_17_Eyes::Blink() {
    Show(false);
    co_await Wait(Random::Range(kShortMin, kShortMax));
    co_await Wait(Random::Range(kLongMin, kLongMax));
    for (;;) {
        Show(true);
        co_await Wait(Random::Range(kShortMin, kShortMax));
        Show(false);
        co_await Wait(Random::Range(kLongMin, kLongMax));
    }
}

void Level_17_Eyes::Show(bool shown) {
    if (render) render->SetEnabled(shown);
}

void Level_17_Eyes::Describe(Describer<Level_17_Eyes>&) {}

}  // namespace ts
