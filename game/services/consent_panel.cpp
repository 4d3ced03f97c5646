/*
 * Turns the player's choice into stored consent and one callback, with dismissed_ making sure that
 * just the first outcome counts.
 */
#include "game/services/consent_panel.h"

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"

namespace ts {

void ConsentPanel::AcceptAll() {
    Answer('1');
}

void ConsentPanel::RejectAll() {
    Answer('0');
}

void ConsentPanel::SetOnDismissed(std::function<void(ConsentError)> onDismissed) {
    onDismissed_ = std::move(onDismissed);
}

void ConsentPanel::OnDestroyed() {
    Dismiss("the consent form closed without an answer");
}

void ConsentPanel::Answer(char purposeConsent) {
    if (dismissed_) return;
    // Stored before Dismiss, so the callback already finds the answer in the prefs.
    Prefs::SetString(kPurposeConsentsKey, std::string(kPurposeCount, purposeConsent));
    Prefs::SetInt(kGdprAppliesKey, 1);
    Dismiss(std::nullopt);
    Engine::Current().Destroy(object());
}

void ConsentPanel::Dismiss(ConsentError error) {
    if (dismissed_) return;
    // Set before the callback, so neither a nested call nor OnDestroyed reports a second time.
    dismissed_ = true;
    if (onDismissed_) onDismissed_(std::move(error));
}

void ConsentPanel::Describe(Describer<ConsentPanel>& d) {
    d.Method("AcceptAll", &ConsentPanel::AcceptAll).Method("RejectAll", &ConsentPanel::RejectAll);
}

}  // namespace ts
