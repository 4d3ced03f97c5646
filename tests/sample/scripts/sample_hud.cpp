/*
 * Each call of OnHint raises a counter and copies it to the label and to a pref.
 */
#include "tests/sample/scripts/sample_hud.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"

namespace ts {

void SampleHud::OnHint() {
    // Raised before use, so the first hint shows and stores 1.
    ++hints_;
    hintCount->text = "Hints: " + std::to_string(hints_);
    Prefs::SetInt("Hints", hints_);
}

void SampleHud::Describe(Describer<SampleHud>& d) {
    d.Field("hintCount", &SampleHud::hintCount).Method("OnHint", &SampleHud::OnHint);
}

}  // namespace ts
