#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "game/services/consent_platform.h"

namespace ts {

template <class T>
class Describer;

// Runs the privacy consent form and hands the outcome to FirebaseManager and to the
// ConsentGate, which holds the analytics until then. Consent counts as given to
// personalisation exactly when purposes 1, 2, 3, 4, 7, 9 and 10 are all consented; the held
// reports go out exactly then, and are dropped on any other answer.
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

    // Whether a consent form is up and unanswered. The game behind it waits as it does
    // behind its own blocking panels (UIManager::DetectInput).
    static bool IsFormShowing();

    void OnFirstFrame() override;

    static void Describe(Describer<UmpManager>& d);

  private:
    void OnConsentInfoUpdated(ConsentError error);
    void LoadConsentForm();
    void OnConsentFormLoaded(std::shared_ptr<ConsentForm> form, ConsentError error);
    void OnDismissForm(ConsentError error);
    void ReadPurposeConsents();

    // The manager whose form is up; it reads null once that form is dismissed or the
    // manager is gone.
    static Ref<UmpManager> showingForm_;
};

}  // namespace ts
