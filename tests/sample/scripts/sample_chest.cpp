/*
 * One press starts four things side by side: a scale tween, the glow, a delayed call and a
 * sequence that waits before showing the treasure.
 */
#include "tests/sample/scripts/sample_chest.h"

#include "engine/core/describe.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tweens.h"

namespace ts {

void SampleChest::OnPointerPressed(const PointerEvent&) {
    // Nothing in the class clears opening_, so later presses do nothing.
    if (opening_) return;
    opening_ = true;
    label->text = "Opening";
    Tweens::Scale(transform(), 1.25f, 0.5f).OnComplete([] { Log::Info("chest tween done"); });
    glow->Restart();
    // The string matches the name given in Describe; rename both together.
    Invoke("Announce", announceSeconds);
    StartSequence(Open());
}

void SampleChest::Announce() {
    Log::Info("delayed call ran");
    Prefs::SetInt("Announced", 1);
}

Sequence SampleChest::Open() {
    // With the default times the announcement comes at 0.5 s and the treasure at 1 s.
    co_await Wait(openSeconds);
    treasure->SetActive(true);
    label->text = "Open";
    Log::Info("chest opened");
}

void SampleChest::Describe(Describer<SampleChest>& d) {
    d.Field("treasure", &SampleChest::treasure)
        .Field("label", &SampleChest::label)
        .Field("glow", &SampleChest::glow)
        .Field("openSeconds", &SampleChest::openSeconds)
        .Field("announceSeconds", &SampleChest::announceSeconds)
        .Method("Announce", &SampleChest::Announce);
}

}  // namespace ts
