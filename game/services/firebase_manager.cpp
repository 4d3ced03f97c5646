/*
 * Brings the app-analytics service up in a chain of callbacks and copies the remote values into
 * static fields. OnCreated asks for the dependency check; a good answer leads through a 4 s wait
 * to InitializeFirebase, then to the defaults, the fetch, the activation and at last
 * ReadRemoteValues. Each service callback comes back through ContinueOnMainThread, and each
 * service call runs inside CallService. Events are dropped until InitializeFirebase has set
 * _firebaseInitialized, while consent is sent without waiting for it.
 */
#include "game/services/firebase_manager.h"

#include <ctime>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/ads/ads_manager.h"
#include "game/services/analytics_services.h"
#include "game/services/main_thread.h"
#include "game/services/service_call.h"

namespace ts {

Ref<FirebaseManager> FirebaseManager::Instance;
std::int64_t FirebaseManager::minimumLevelsToShowAd = 0;
std::int64_t FirebaseManager::AdTimer = 0;
std::int64_t FirebaseManager::bomdaCounter = 0;
std::int64_t FirebaseManager::levelTimer = FirebaseManager::kLevelTimerBeforeFetch;

namespace {

// The service waits this long after its dependency check before it starts.
constexpr double kStartDelaySeconds = 4;

// Formats a time as UTC text for the log. The result is 23 characters for a four-digit year, which
// fits the buffer with its terminator.
std::string UtcText(WallClock::time_point at) {
    std::time_t seconds = WallClock::to_time_t(at);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts);
    return text;
}

}  // namespace

FirebaseManager::~FirebaseManager() {
    // A later, idle instance can be destroyed while the first still works, so only the registered
    // one clears the reference.
    if (Instance.Identity() == this) Instance = nullptr;
}

void FirebaseManager::OnCreated() {
    // A later instance returns here and never starts the chain, so its _firebaseInitialized stays
    // false and its ReportEvent calls send nothing.
    if (Instance) return;
    Engine& engine = Engine::Current();
    engine.KeepAcrossLoads(object());
    Instance = this;
    // A new first instance is a new launch of the service: nothing fetched yet.
    minimumLevelsToShowAd = 0;
    // These are statics and outlive the object, so without the reset a new first instance would
    // begin with the values an earlier one fetched.
    AdTimer = 0;
    bomdaCounter = 0;
    levelTimer = kLevelTimerBeforeFetch;
    // Attached before the first ContinueOnMainThread callback is handed out, since a service may
    // answer during the call itself, as LocalAppAnalytics does.
    MainThread::Attach(engine);
    CallService([&] {
        AnalyticsServices::AppAnalytics().CheckAndFixDependencies(ContinueOnMainThread(
            *this,
            [](FirebaseManager& m, DependencyStatus status) { m.OnDependenciesChecked(status); }));
    });
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus status) {
    _dependencyStatus = status;
    // Any other status ends the chain here: the service is not initialized, events stay dropped
    // and the remote values keep their starting numbers.
    if (status == DependencyStatus::Available) {
        StartSequence(DelayedStart());
        return;
    }
    Log::Error(std::string("Could not resolve all app-analytics dependencies: ") +
               ToString(status));
}

Sequence FirebaseManager::DelayedStart() {
    co_await Wait(kStartDelaySeconds);
    InitializeFirebase();
}

void FirebaseManager::InitializeFirebase() {
    CallService([&] {
        Log::Info("Enabling data collection.");
        AnalyticsServices::AppAnalytics().SetAnalyticsCollectionEnabled(true);
        Log::Info("Set user properties.");
        AnalyticsServices::AppAnalytics().SetSignUpMethod(signUpMethod);
        // Set only after both calls above have returned. If either throws, this line and the fetch
        // are skipped, and ReportEvent goes on dropping events.
        _firebaseInitialized = true;
        // The fetch is started from the completion of SetDefaults, so it cannot overtake it. The
        // set of defaults is empty.
        AnalyticsServices::RemoteConfig().SetDefaults(
            {}, ContinueOnMainThread(*this, [](FirebaseManager& m) { m.FetchDataAsync(); }));
    });
}

void FirebaseManager::FetchDataAsync() {
    Log::Info("Fetching data...");
    CallService([&] {
        AnalyticsServices::RemoteConfig().Fetch(
            std::chrono::seconds(0),
            ContinueOnMainThread(*this, [](FirebaseManager& m, FetchTaskOutcome outcome) {
                m.OnFetchCompleted(outcome);
            }));
    });
}

void FirebaseManager::OnFetchCompleted(FetchTaskOutcome outcome) {
    // The outcome is only logged. Whether the values get activated depends on lastFetchStatus
    // below, so even a canceled or faulted task goes on to that check.
    switch (outcome) {
        case FetchTaskOutcome::Canceled:
            Log::Info("Fetch canceled.");
            break;
        case FetchTaskOutcome::Faulted:
            Log::Info("Fetch encountered an error.");
            break;
        case FetchTaskOutcome::Completed:
            Log::Info("Fetch completed successfully!");
            break;
    }
    CallService([&] {
        RemoteConfigService& remote = AnalyticsServices::RemoteConfig();
        RemoteFetchInfo info = remote.Info();
        switch (info.lastFetchStatus) {
            case LastFetchStatus::Success:
                // Values are read only once activation has completed. The other statuses just log,
                // which leaves the statics as they were.
                remote.Activate(ContinueOnMainThread(
                    *this, [](FirebaseManager& m) { m.OnRemoteValuesActivated(); }));
                break;
            case LastFetchStatus::Failure:
                if (info.failureReason == FetchFailureReason::Throttled)
                    Log::Info("Fetch throttled until " + UtcText(info.throttledEndTime));
                else if (info.failureReason == FetchFailureReason::Error)
                    Log::Info("Fetch failed for unknown reason");
                break;
            case LastFetchStatus::Pending:
                Log::Info("Latest Fetch call still pending.");
                break;
        }
    });
}

void FirebaseManager::OnRemoteValuesActivated() {
    CallService([&] {
        RemoteFetchInfo info = AnalyticsServices::RemoteConfig().Info();
        Log::Info("Remote data loaded and ready (last fetch time " + UtcText(info.fetchTime) +
                  ").");
        ReadRemoteValues();
    });
}

// Copies the four remote values into the statics one at a time. Its caller wraps it in
// CallService; if one read throws, the values before it are already replaced and those after it
// keep their old numbers.
void FirebaseManager::ReadRemoteValues() {
    RemoteConfigService& remote = AnalyticsServices::RemoteConfig();
    AdTimer = remote.GetInt64("adtimer");
    Log::Info("adtimer =" + std::to_string(AdTimer));
    // The ads manager may not exist at this point; AdTimer then still holds the value, but nothing
    // is pushed to timeToShowAd. With a manager, an "adtimer" of 30 becomes 30.0f.
    if (AdsManager* ads = AdsManager::instance.get())
        ads->timeToShowAd = static_cast<float>(static_cast<std::int32_t>(AdTimer));
    bomdaCounter = remote.GetInt64("bomdacounter");
    Log::Info("bomdacounter =" + std::to_string(bomdaCounter));
    minimumLevelsToShowAd = remote.GetInt64("minlevelad");
    Log::Info("minimumLevelsToShowAd =" + std::to_string(minimumLevelsToShowAd));
    levelTimer = remote.GetInt64("leveltimer");
    Log::Info("leveltimer =" + std::to_string(levelTimer));
}

void FirebaseManager::ReportEvent(const std::string& eventName) {
    // Logged before the readiness check, so a dropped event still shows in the log, as "False" and
    // its name.
    Log::Info(std::string(_firebaseInitialized ? "True" : "False") + " " + eventName);
    if (!_firebaseInitialized) return;
    CallService([&] { AnalyticsServices::AppAnalytics().LogEvent(eventName, {}); });
}

void FirebaseManager::ReportEvent(const std::string& eventName, const std::string& parameterName,
                                  const std::string& parameterValue) {
    // Unlike the overload above, this one drops an early event without logging it.
    if (!_firebaseInitialized) return;
    CallService([&] {
        AnalyticsServices::AppAnalytics().LogEvent(eventName, {{parameterName, parameterValue}});
    });
}

void FirebaseManager::SendFirebaseConsentDetail(char ad_Personalization) {
    // The consent of a run is settled by its first answer.
    if (!consentdata.empty()) return;
    // Only the character '1' grants; '0', a space or anything else denies.
    ConsentStatus status =
        ad_Personalization == '1' ? ConsentStatus::Granted : ConsentStatus::Denied;
    _consentStatus = status;
    // All four types get the same status. The map is filled before the send and also marks the
    // answer as given, so a failed SetConsent is not repeated by a later call.
    for (ConsentType type : {ConsentType::AnalyticsStorage, ConsentType::AdStorage,
                             ConsentType::AdUserData, ConsentType::AdPersonalization})
        consentdata.emplace(type, status);
    CallService([&] { AnalyticsServices::AppAnalytics().SetConsent(consentdata); });
}

void FirebaseManager::Describe(Describer<FirebaseManager>& d) {
    d.Field("signUpMethod", &FirebaseManager::signUpMethod);
}

}  // namespace ts
