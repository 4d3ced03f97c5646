/*
 * Runs one endless sequence that shows one group, hides the other and swaps them after each wait.
 * The stored handle tells a later activation whether that sequence still runs, so two never switch
 * the same objects against each other.
 */
#include "game/display/on_off_anim.h"

#include "engine/core/describe.h"
#include "game/core/object_groups.h"

namespace ts {

void On_Off_Anim::OnFirstFrame() {
    blinking = StartSequence(Blink());
}

// Activation also follows the script's own enabled flag, which leaves the blinking running.
void On_Off_Anim::OnActivated() {
    // The started() check leaves the first start to OnFirstFrame.
    if (started() && !blinking.IsRunning()) blinking = StartSequence(Blink());
}

Sequence On_Off_Anim::Blink() {
    while (true) {
        SetAllActive(on_Objs, true);
        SetAllActive(off_Objs, false);
        co_await Wait(timeInBetween);
        SetAllActive(on_Objs, false);
        SetAllActive(off_Objs, true);
        co_await Wait(timeInBetween);
    }
}

void On_Off_Anim::Describe(Describer<On_Off_Anim>& d) {
    d.Field("on_Objs", &On_Off_Anim::on_Objs)
        .Field("off_Objs", &On_Off_Anim::off_Objs)
        .Field("timeInBetween", &On_Off_Anim::timeInBetween);
}

}  // namespace ts
