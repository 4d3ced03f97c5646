#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ts {

// Device preferences the consent platform writes (IAB Transparency and Consent Framework,
// version 2): one '0' or '1' per purpose, and whether the rules apply to this player.
inline constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";
inline constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";

// What a launch after the player answered the consent form finds in the prefs (every
// purpose consented): the form is not shown again and the analytics go out at once. Tests
// and scenarios that start past the splash begin so.
void AnswerConsentOnAnEarlierLaunch();

enum class DebugGeography { Disabled, EuropeanEconomicArea };

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

enum class ConsentRequirement { Unknown, Required, NotRequired, Obtained };

// Set to a message when a step of the platform failed.
using ConsentError = std::optional<std::string>;

class ConsentForm {
  public:
    virtual ~ConsentForm() = default;
    // `onDismissed` may be called on another thread.
    virtual void Show(std::function<void(ConsentError)> onDismissed) = 0;
};

// The privacy consent platform: decides whether the player must be asked, shows its form
// and stores the answer in the device preferences above. Completions may be called on
// another thread.
class ConsentPlatform {
  public:
    virtual ~ConsentPlatform() = default;
    virtual void RequestConsentInfoUpdate(const ConsentRequest& request,
                                          std::function<void(ConsentError)> done) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual void LoadConsentForm(
        std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> done) = 0;
    virtual ConsentRequirement ConsentStatus() const = 0;
};

}  // namespace ts
