/*
 * Keeps a second-network video in hand and turns its events into a reward, a reload and revenue
 * records. The live adapter initializes the network on its first frame, and the completion starts
 * a load; the loaded ad gets its listeners and waits in rewardedAd_ for ShowRewardedAd. Closing
 * the video or earning the reward leads to the next load. The network may answer on another
 * thread, so its callbacks go through ContinueOnMainThread before they touch the adapter.
 */
#include "game/ads/second_network_adapter.h"

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "game/ads/ad_services.h"
#include "game/ads/ads_manager.h"
#include "game/services/analytics_services.h"
#include "game/services/ga_aanalytics.h"
#include "game/services/main_thread.h"
#include "game/services/service_call.h"

namespace ts {

Ref<SecondNetworkAdapter> SecondNetworkAdapter::live;

namespace {

constexpr double kReloadAfterRewardDelay = 0.3;

// A preference that was never saved reads 0, so the network runs. It is read afresh at each check,
// so a change takes effect at the next start, load, show or close.
bool NetworkStopped() {
    return Prefs::GetInt("AdsStop", 0) == 1;
}

}  // namespace

SecondNetworkAdapter::~SecondNetworkAdapter() {
    // A spare adapter that goes away must not clear the reference to the live one.
    if (live.Identity() == this) live = nullptr;
    DestroyLoadedAd();
}

void SecondNetworkAdapter::OnCreated() {
    if (!live) live = this;
}

void SecondNetworkAdapter::OnFirstFrame() {
    // Spare adapters stop here, so they neither initialize the network nor load a video.
    if (live.get() != this || NetworkStopped()) return;
    MainThread::Attach(Engine::Current());
    CallService([&] {
        AdServices::SecondNetwork().Initialize(
            ContinueOnMainThread(*this, [](SecondNetworkAdapter& a) { a.LoadRewardedAd(); }));
    });
}

void SecondNetworkAdapter::LoadRewardedAd() {
    if (NetworkStopped()) return;
    // The old ad goes before the new one is asked for, so hasLoadedAd is false until the load
    // succeeds.
    DestroyLoadedAd();
    const std::string& unit = useTestUnit ? testUnitId : rewardedUnitId;
    CallService([&] {
        AdServices::SecondNetwork().LoadRewardedAd(
            unit, ContinueOnMainThread(*this, [](SecondNetworkAdapter& a,
                                                 std::shared_ptr<SecondNetworkRewardedAd> ad,
                                                 std::optional<std::string> error) {
                a.OnRewardedAdLoaded(std::move(ad), std::move(error));
            }));
    });
}

void SecondNetworkAdapter::OnRewardedAdLoaded(std::shared_ptr<SecondNetworkRewardedAd> ad,
                                              std::optional<std::string> error) {
    // A failed load returns before touching the ad held.
    if (!ad || error) return;
    // A load that finishes after a newer one started replaces nothing but the old ad.
    DestroyLoadedAd();
    rewardedAd_ = std::move(ad);
    CallService([&] {
        // Both listeners are attached as soon as the ad is stored, before ShowRewardedAd can reach
        // it, so its impression and close are not missed.
        rewardedAd_->SetOnRevenuePaid(ContinueOnMainThread(
            *this, [](SecondNetworkAdapter& a, std::int64_t micros) { a.ReportRevenue(micros); }));
        rewardedAd_->SetOnClosed(
            ContinueOnMainThread(*this, [](SecondNetworkAdapter& a) { a.OnRewardedAdClosed(); }));
    });
}

void SecondNetworkAdapter::OnRewardedAdClosed() {
    if (!NetworkStopped()) LoadRewardedAd();
}

void SecondNetworkAdapter::ShowRewardedAd() {
    if (NetworkStopped() || !rewardedAd_) return;
    CallService([&] {
        // An ad already used up cannot be shown again: it is replaced by a new load, and this
        // request shows nothing.
        if (!rewardedAd_->CanShowAd()) {
            LoadRewardedAd();
            return;
        }
        rewardedAd_->Show(
            ContinueOnMainThread(*this, [](SecondNetworkAdapter& a) { a.OnReward(); }));
        GA_Aanalytics::GA_RewardedAdShowEvent(sdkName);
    });
}

void SecondNetworkAdapter::OnReward() {
    // The handler is read when the reward arrives, not when the video starts, so it is the
    // manager's latest one that runs.
    if (AdsManager* ads = AdsManager::instance.get())
        if (ads->_rewarded) ads->_rewarded();
    // The method is given by name, so the text has to match the LoadRewardedAd entry in Describe.
    Invoke("LoadRewardedAd", kReloadAfterRewardDelay);
}

void SecondNetworkAdapter::ReportRevenue(std::int64_t micros) {
    // Single precision, as the network reports it.
    float valueInFloat = static_cast<float>(micros) / 1000000.0f;
    // Widening keeps the single-precision rounding: 10000 micros become 0.01f, which as a double
    // is about 0.0099999998.
    double value = valueInFloat;
    CallService([&] {
        // The two empty strings are the network and ad unit, which this record leaves unreported.
        AdServices::Attribution().TrackAdRevenue({attributionSource, value, "USD", "", ""});
        AnalyticsServices::AppAnalytics().LogEvent(
            "ad_impression",
            {{"ad_platform", adPlatformName}, {"value", value}, {"currency", std::string("USD")}});
        AnalyticsServices::DeviceAnalytics().ReportAdRevenue(
            {value, "USD", AdType::RewardedVideo, networkLabel, rewardedUnitId});
    });
}

void SecondNetworkAdapter::DestroyLoadedAd() {
    if (!rewardedAd_) return;
    // The call reads rewardedAd_, so the reference is dropped only afterwards.
    CallService([&] { rewardedAd_->Destroy(); });
    rewardedAd_ = nullptr;
}

// The text names are the keys for the settings and for the delayed reload, so they must stay in
// step with whatever refers to them.
void SecondNetworkAdapter::Describe(Describer<SecondNetworkAdapter>& d) {
    d.Field("rewardedUnitId", &SecondNetworkAdapter::rewardedUnitId)
        .Field("testUnitId", &SecondNetworkAdapter::testUnitId)
        .Field("useTestUnit", &SecondNetworkAdapter::useTestUnit)
        .Field("sdkName", &SecondNetworkAdapter::sdkName)
        .Field("adPlatformName", &SecondNetworkAdapter::adPlatformName)
        .Field("attributionSource", &SecondNetworkAdapter::attributionSource)
        .Field("networkLabel", &SecondNetworkAdapter::networkLabel)
        .Method("LoadRewardedAd", &SecondNetworkAdapter::LoadRewardedAd);
}

}  // namespace ts
