/*
 * Answers mediation calls on the spot, so a caller gets its completion before its own call
 * returns. A load only remembers the unit in loadedUnit_, and a show uses that up and hands
 * LocalRewardedNetwork a set of callbacks that carry the unit back to the listeners. Listeners
 * have to be set before the load or show whose events they should receive.
 */
#include "game/ads/local_mediation_service.h"

#include "game/ads/local_rewarded_network.h"

namespace ts {

namespace {

template <class Event, class... Args>
void Fire(const Event& event, const Args&... args) {
    if (event) event(args...);
}

}  // namespace

void LocalMediationService::Initialize(std::function<void()> onInitialized) {
    Fire(onInitialized);
}

void LocalMediationService::SetRewardedEvents(MediationRewardedEvents events) {
    events_ = std::move(events);
}

void LocalMediationService::SetImpressionRevenueListener(
    std::function<void(const AdImpression&)> listener) {
    impressionListener_ = std::move(listener);
}

void LocalMediationService::LoadRewardedAd(const std::string& adUnitId) {
    // A failed load leaves loadedUnit_ as it was, so a unit loaded earlier stays ready.
    if (!LocalRewardedNetwork::VideoReady(LocalNetwork::Mediation)) {
        Fire(events_.loadFailed, adUnitId);
        return;
    }
    loadedUnit_ = adUnitId;
    Fire(events_.loaded, adUnitId);
}

bool LocalMediationService::IsRewardedAdReady(const std::string& adUnitId) const {
    // With nothing loaded the optional is empty and equals no string, not even an empty one.
    return loadedUnit_ == adUnitId;
}

void LocalMediationService::ShowRewardedAd(const std::string& adUnitId) {
    if (!IsRewardedAdReady(adUnitId)) {
        Fire(events_.displayFailed, adUnitId);
        return;
    }
    // Cleared before playing because a scripted video closes inside Play: a closed listener may
    // load again from there, and a later reset would wipe out that new load.
    loadedUnit_.reset();
    // The video may outlive this service (a test installs another): it reports to the
    // listeners that were set when it started.
    AdImpression impression{kImpressionRevenue, kNetworkName, adUnitId, kAdFormat};
    VideoEvents video;
    // One impression goes to two receivers, so adding up both would count 0.02 for a video that
    // paid 0.01.
    video.shown = [events = events_, listener = impressionListener_, impression] {
        Fire(events.revenuePaid, impression);
        Fire(listener, impression);
    };
    video.rewarded = [reward = events_.rewardReceived, adUnitId] { Fire(reward, adUnitId); };
    video.closed = [closed = events_.closed, adUnitId] { Fire(closed, adUnitId); };
    video.failed = [failed = events_.displayFailed, adUnitId] { Fire(failed, adUnitId); };
    LocalRewardedNetwork::Play(std::move(video));
}

}  // namespace ts
