#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/script.h"
#include "game/services/consent_platform.h"

namespace ts {

template <class T>
class Describer;

// Runs the privacy consent form and hands the outcome to FirebaseManager. Consent counts as
// given to personalisation exactly when purposes 1, 2, 3, 4, 7, 9 and 10 are all consented.
class UmpManager : public Script {
  public:
    static constexpr int kPurposeSlots = 11;

    // Scene data: a development switch, and the hashed identifier of the test device that
    // the switch adds to the consent request (a setting).
    bool isTestMode = false;
    std::string testDeviceHashedId;

    std::shared_ptr<ConsentForm> _consentForm;
    std::array<char, kPurposeSlots> purposeConsentsDefault{};
    char ispersonlizd = '\0';

    // Deletes every preference of the game and reloads the current scene.
    void Restart();

    void OnFirstFrame() override;

    static void Describe(Describer<UmpManager>& d);

  private:
    void OnConsentInfoUpdated(ConsentError error);
    void LoadConsentForm();
    void OnConsentFormLoaded(std::shared_ptr<ConsentForm> form, ConsentError error);
    void OnDismissForm(ConsentError error);
    void ReadPurposeConsents();
};

}  // namespace ts
