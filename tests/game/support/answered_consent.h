#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/services/consent_platform.h"

namespace ts {

// A consent platform for a player whom no consent rules reach: it asks nothing and shows
// no form, so the analytics go out at once whatever the prefs hold. For tests that wipe
// the prefs between their cases.
class NoConsentRules : public ConsentPlatform {
  public:
    void RequestConsentInfoUpdate(const ConsentRequest&,
                                  std::function<void(ConsentError)> done) override {
        done(std::nullopt);
    }
    bool IsConsentFormAvailable() const override { return false; }
    void LoadConsentForm(
        std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> done) override {
        done(nullptr, std::string("no form where no consent rules apply"));
    }
    ConsentRequirement ConsentStatus() const override { return ConsentRequirement::NotRequired; }
};

}  // namespace ts
