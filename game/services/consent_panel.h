#pragma once

#include <functional>
#include <string>

#include "engine/core/script.h"
#include "game/services/consent_platform.h"

namespace ts {

template <class T>
class Describer;

// The consent form of the shipped consent platform, an in-game panel made from the
// template "Consent/ConsentForm". An answer stores one character per purpose under the
// device preference the platform keeps it in, closes the panel and tells whoever showed it.
class ConsentPanel : public Script {
  public:
    static constexpr const char* kTemplate = "Consent/ConsentForm";
    static constexpr int kPurposeCount = 11;

    void AcceptAll();
    void RejectAll();
    // Called once: with no error after an answer, with one if the panel goes without one.
    void SetOnDismissed(std::function<void(ConsentError)> onDismissed);

    void OnDestroyed() override;

    static void Describe(Describer<ConsentPanel>& d);

  private:
    void Answer(char purposeConsent);
    void Dismiss(ConsentError error);

    std::function<void(ConsentError)> onDismissed_;
    bool dismissed_ = false;
};

}  // namespace ts
