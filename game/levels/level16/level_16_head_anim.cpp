#include "game/levels/level16/level_16_head_anim.h"

#include "engine/core/describe.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace ts {

void Level_16_Head_Anim::OnCreated() {
    StartSequence(Peek());
}

// Each move is relative to where the head is when it starts, and the waits run from the
// start of each move.
Sequence Level_16_Head_Anim::Peek() {
    co_await Wait(kFirstWaitSeconds);
    for (;;) {
        Tweens::LocalMoveY(transform(), kRise, kMoveSeconds).Relative().Ease(Ease::Linear);
        co_await Wait(kUpSeconds);
        Tweens::LocalMoveY(transform(), -kRise, kMoveSeconds).Relative().Ease(Ease::Linear);
        co_await Wait(kDownSeconds);
    }
}

void Level_16_Head_Anim::Describe(Describer<Level_16_Head_Anim>&) {}

}  // namespace ts
