#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "game/services/app_analytics_service.h"
#include "game/services/remote_config_service.h"

namespace ts {

template <class T>
class Describer;

// Starts the app-analytics service, applies the player's consent and fetches the remote
// values once per launch. Persists across scene loads; only the first instance works, a
// later one stays idle.
class FirebaseManager : public Script {
  public:
    // The level countdown before any fetch.
    static constexpr std::int64_t kLevelTimerBeforeFetch = 180;

    static Ref<FirebaseManager> Instance;
    // Remote values ("minlevelad", "adtimer", "bomdacounter", "leveltimer"): 0 (the level
    // timer 180) until a fetch succeeds. "leveltimer" is the level time limit in seconds
    // when above 0; "adtimer" the interval of the video service's canShowAd.
    static std::int64_t minimumLevelsToShowAd;
    static std::int64_t AdTimer;
    static std::int64_t bomdaCounter;
    static std::int64_t levelTimer;

    // Scene data: the text of the sign-up method user property.
    std::string signUpMethod;

    ~FirebaseManager() override;

    // Logs whether the service is ready, then sends `eventName` when it is.
    void ReportEvent(const std::string& eventName);
    void ReportEvent(const std::string& eventName, const std::string& parameterName,
                     const std::string& parameterValue);
    // Grants every consent type when `ad_Personalization` is '1', else denies them. Only the
    // first call of a run is sent; later ones change nothing.
    void SendFirebaseConsentDetail(char ad_Personalization);

    ConsentStatus consentStatus() const { return _consentStatus; }

    void OnCreated() override;

    static void Describe(Describer<FirebaseManager>& d);

  private:
    void OnDependenciesChecked(DependencyStatus status);
    Sequence DelayedStart();
    void InitializeFirebase();
    void FetchDataAsync();
    void OnFetchCompleted(FetchTaskOutcome outcome);
    void OnRemoteValuesActivated();
    void ReadRemoteValues();

    DependencyStatus _dependencyStatus = DependencyStatus::UnavailableOther;
    bool _firebaseInitialized = false;
    ConsentStatus _consentStatus = ConsentStatus::Denied;
    std::map<ConsentType, ConsentStatus> consentdata;
};

}  // namespace ts
