#pragma once

#include "game/services/consent_platform.h"

namespace ts {

// The shipped consent platform: every player is asked once. Its form is the in-game
// ConsentPanel, and the answer lives in the prefs under the platform's keys, so the player
// counts as asked from then on (until the prefs are deleted).
class LocalConsentPlatform : public ConsentPlatform {
  public:
    void RequestConsentInfoUpdate(const ConsentRequest& request,
                                  std::function<void(ConsentError)> done) override;
    bool IsConsentFormAvailable() const override { return true; }
    void LoadConsentForm(
        std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> done) override;
    ConsentRequirement ConsentStatus() const override;
};

}  // namespace ts
