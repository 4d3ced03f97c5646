/*
 * Runs rewarded videos through the mediation service, from setup to reward and revenue reports.
 * LoadAds initializes the service, and its completion leads to OnMaxInitialized, which connects
 * the events and requests the first video. ShowRewardedAd plays a ready video or turns to the
 * second network. The service's events are brought to the main thread before they touch the
 * manager. Separately, a timer counted in OnUpdate opens canShowAd, and closing a video shuts it
 * again.
 */
#include "game/ads/ads_manager.h"

#include "game/core/first_instance.h"

#include <cstdint>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "game/ads/ad_services.h"
#include "game/ads/second_network_adapter.h"
#include "game/services/analytics_services.h"
#include "game/services/firebase_manager.h"
#include "game/services/ga_aanalytics.h"
#include "game/services/main_thread.h"
#include "game/services/service_call.h"

namespace ts {

Ref<AdsManager> AdsManager::instance;
// Empty until LoadAds copies the configured id into it.
std::string AdsManager::RewardedAdUnitId;

namespace {

// The first interval of canShowAd, from the service's first frame.
constexpr float kFirstIntervalSeconds = 25;
constexpr double kLoadAdsDelay = 0.01;
constexpr double kLoadRetryDelay = 5;
// Automatic retries after a run of failed loads.
constexpr int kMaxLoadRetries = 3;

bool MediationStopped() {
    // Read afresh on each call, so a flag set after startup still stops later loads and shows.
    return Prefs::GetInt("MaxAdStop", 0) == 1;
}

float RemoteAdInterval() {
    return static_cast<float>(static_cast<std::int32_t>(FirebaseManager::AdTimer));
}

}  // namespace

AdsManager::~AdsManager() {
    // A duplicate that is destroyed must not disconnect the events of the instance that was kept.
    if (instance.Identity() != this) return;
    instance = nullptr;
    // The service's events would reach a manager that is gone.
    CallService([] { AdServices::Mediation().SetRewardedEvents({}); });
}

void AdsManager::OnCreated() {
    // A duplicate leaves here, so it neither clears the shared unit id nor schedules a second
    // LoadAds.
    if (!KeepFirstInstance(instance, *this)) return;
    RewardedAdUnitId.clear();
    // Attached before LoadAds is scheduled, since the callbacks made there continue on the main
    // thread.
    MainThread::Attach(Engine::Current());
    Invoke("LoadAds", kLoadAdsDelay);
}

void AdsManager::OnFirstFrame() {
    timeToShowAd = timeLeft = kFirstIntervalSeconds;
}

void AdsManager::OnUpdate() {
    // The timer rests while showing is allowed, and runs again once ResetTimerOnRew closes it.
    if (canShowAd) return;
    time += Time::deltaTime();
    // timeLeft holds the whole interval and does not count down; `time` counts up to it. The first
    // wait is 25 seconds, later ones use the remote value.
    if (time >= timeLeft) ResetTimer();
}

void AdsManager::ResetTimer() {
    time = 0;
    canShowAd = true;
    timeLeft = timeToShowAd = RemoteAdInterval();
}

// The counterpart of ResetTimer: it shuts canShowAd and starts a new wait. Both read the remote
// interval again, so a changed value applies from then on.
void AdsManager::ResetTimerOnRew() {
    time = 0;
    canShowAd = false;
    timeLeft = timeToShowAd = RemoteAdInterval();
}

void AdsManager::LoadAds() {
    if (MediationStopped()) return;
    // Set before Initialize, so the id is in place when OnMaxInitialized requests the first video.
    RewardedAdUnitId = RewardedAdUnitId_Android;
    CallService([&] {
        MediationService& mediation = AdServices::Mediation();
        mediation.SetSdkKey(maxSdkKey);
        mediation.Initialize(
            ContinueOnMainThread(*this, [](AdsManager& m) { m.OnMaxInitialized(); }));
    });
}

void AdsManager::OnMaxInitialized() {
    Log::Info("Rewarded video mediation initialized");
    isMaxInitialized = true;
    CallService([&] {
        MediationRewardedEvents events;
        events.loaded = ContinueOnMainThread(
            *this, [](AdsManager& m, const std::string&) { m.OnRewardedAdLoaded(); });
        events.loadFailed = ContinueOnMainThread(
            *this, [](AdsManager& m, const std::string&) { m.OnRewardedAdLoadFailed(); });
        // A video that fails to display simply gives no reward.
        events.displayFailed = [](const std::string&) {};
        events.closed = ContinueOnMainThread(
            *this, [](AdsManager& m, const std::string&) { m.OnRewardedAdHidden(); });
        events.rewardReceived = ContinueOnMainThread(
            *this, [](AdsManager& m, const std::string&) { m.OnRewardedAdReceivedReward(); });
        events.revenuePaid = ContinueOnMainThread(
            *this,
            [](AdsManager& m, const AdImpression& impression) { m.ReportRevenue(impression); });
        // The events are connected before the first load below, so its outcome is not missed.
        AdServices::Mediation().SetRewardedEvents(std::move(events));
    });
    LoadRewardedAd();
    CallService([] {
        // This listener captures nothing of the manager, so it stays valid after the destructor,
        // which clears only the rewarded events.
        AdServices::Mediation().SetImpressionRevenueListener([](const AdImpression& impression) {
            // The impression is copied because the posted work runs later. It needs its own
            // CallService, as the outer call may have returned by then.
            MainThread::Post([impression] {
                CallService(
                    [&] { AnalyticsServices::GameAnalytics().ImpressionRevenue(impression); });
            });
        });
    });
}

void AdsManager::LoadRewardedAd() {
    if (MediationStopped()) return;
    // Applied before each load so the video follows the current "Audio" setting; a missing setting
    // counts as sound on.
    MuteAudio();
    CallService([] { AdServices::Mediation().LoadRewardedAd(RewardedAdUnitId); });
}

void AdsManager::MuteAudio() {
    bool muted = Prefs::GetInt("Audio", 1) == 0;
    CallService([muted] { AdServices::Mediation().SetMuted(muted); });
}

void AdsManager::OnRewardedAdLoaded() {
    Log::Info("RewardedAd Loaded event");
    // Despite its name this counts failed loads in a row, not time, and a successful load ends the
    // run.
    rewardRequestTime = 0;
}

void AdsManager::OnRewardedAdLoadFailed() {
    // Failures one to three each schedule a retry after 5 seconds; the fourth schedules none. A
    // show request or a closed video can still ask for a load, but only a loaded video or a reward
    // resets the count.
    if (rewardRequestTime >= kMaxLoadRetries) return;
    ++rewardRequestTime;
    Invoke("LoadRewardedAd", kLoadRetryDelay);
}

void AdsManager::ShowRewardedAd(Rewarded rewarded) {
    // Stored before the video starts, because the reward arrives later as an event. It replaces
    // the callback of an earlier request.
    _rewarded = std::move(rewarded);
    if (!isMaxInitialized) return;
    CallService([&] {
        MediationService& mediation = AdServices::Mediation();
        if (mediation.IsRewardedAdReady(RewardedAdUnitId) && !MediationStopped()) {
            mediation.ShowRewardedAd(RewardedAdUnitId);
            GA_Aanalytics::GA_RewardedAdShowEvent(sdkName);
            return;
        }
        // Nothing is ready, so a video is requested for a later call while the second network, if
        // its adapter is alive, is asked to show one now.
        LoadRewardedAd();
        if (SecondNetworkAdapter* second = SecondNetworkAdapter::live.get())
            second->ShowRewardedAd();
    });
}

void AdsManager::OnRewardedAdReceivedReward() {
    rewardRequestTime = 0;
    LoadRewardedAd();
    // An empty callback is allowed and skipped.
    if (_rewarded) _rewarded();
}

void AdsManager::OnRewardedAdHidden() {
    // Covers a video closed without a reward, which would otherwise leave no new one requested.
    // The timer restarts here rather than at the reward, so the interval counts from the moment
    // the video is gone.
    LoadRewardedAd();
    ResetTimerOnRew();
}

void AdsManager::ReportRevenue(const AdImpression& impression) {
    // Sends one impression to three receivers. GameAnalytics is not among them, as it gets its
    // copy from the listener set in OnMaxInitialized.
    CallService([&] {
        AnalyticsServices::AppAnalytics().LogEvent("ad_impression",
                                                   {{"ad_platform", adPlatformName},
                                                    {"ad_source", impression.networkName},
                                                    {"ad_unit_name", impression.adUnitIdentifier},
                                                    {"ad_format", impression.adFormat},
                                                    {"value", impression.revenue},
                                                    {"currency", std::string("USD")}});
        // This record also waits on ConsentGate. Its last field joins format and unit, so
        // "rewarded" and "u1" give "rewarded_u1".
        AdServices::Attribution().TrackAdRevenue(
            {attributionSource, impression.revenue, "USD", impression.networkName,
             impression.adFormat + "_" + impression.adUnitIdentifier});
        AnalyticsServices::DeviceAnalytics().ReportAdRevenue(
            {impression.revenue, "USD", AdType::RewardedVideo, impression.networkName,
             impression.adUnitIdentifier});
    });
}

void AdsManager::AdCall(std::string sceneName) {
    Engine::Current().LoadScene(std::move(sceneName));
}

void AdsManager::Describe(Describer<AdsManager>& d) {
    // LoadAds and LoadRewardedAd are also named as strings in the Invoke calls above, so a rename
    // has to cover both places.
    d.Field("maxSdkKey", &AdsManager::maxSdkKey)
        .Field("RewardedAdUnitId_Android", &AdsManager::RewardedAdUnitId_Android)
        .Field("sdkName", &AdsManager::sdkName)
        .Field("adPlatformName", &AdsManager::adPlatformName)
        .Field("attributionSource", &AdsManager::attributionSource)
        .Field("LoadingPanel", &AdsManager::LoadingPanel)
        .Method("AdCall", &AdsManager::AdCall)
        .Method("ResetTimer", &AdsManager::ResetTimer)
        .Method("ResetTimerOnRew", &AdsManager::ResetTimerOnRew)
        .Method("MuteAudio", &AdsManager::MuteAudio)
        .Method("LoadAds", &AdsManager::LoadAds)
        .Method("LoadRewardedAd", &AdsManager::LoadRewardedAd);
}

}  // namespace ts
