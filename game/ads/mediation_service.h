#pragma once

#include <functional>
#include <string>

#include "game/services/ad_records.h"

namespace ts {

// What the mediation service reports about rewarded videos; any of these may be called on
// another thread.
struct MediationRewardedEvents {
    std::function<void(const std::string& adUnitId)> loaded;
    std::function<void(const std::string& adUnitId)> loadFailed;
    std::function<void(const std::string& adUnitId)> displayFailed;
    std::function<void(const std::string& adUnitId)> closed;
    std::function<void(const std::string& adUnitId)> rewardReceived;
    std::function<void(const AdImpression& impression)> revenuePaid;
};

// The ad mediation service: the first choice for every rewarded video.
class MediationService {
  public:
    virtual ~MediationService() = default;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void SetRewardedEvents(MediationRewardedEvents events) = 0;
    // The impression-level revenue feed, one call per paid impression.
    virtual void SetImpressionRevenueListener(
        std::function<void(const AdImpression&)> listener) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    virtual void SetMuted(bool muted) = 0;
};

}  // namespace ts
