#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "game/ads/second_ad_network.h"

namespace ts {

template <class T>
class Describer;

// Drives the second ad network, which AdsManager falls back on when the mediation service
// has no video ready: keeps one rewarded video loaded, shows it, hands the reward to the
// manager's handler and reports the revenue. The first adapter created is the live one.
// On devices where "AdsStop" reads 1 it never starts.
class SecondNetworkAdapter : public Script {
  public:
    static Ref<SecondNetworkAdapter> live;

    // Scene data, all settings: the rewarded unit, the test unit used instead while
    // useTestUnit is set, the SDK name sent with the game-analytics ad event, the platform
    // name sent as "ad_platform", the attribution tracker's source identifier for this
    // network, and the network label of the device-analytics revenue record.
    std::string rewardedUnitId;
    std::string testUnitId;
    bool useTestUnit = false;
    std::string sdkName;
    std::string adPlatformName;
    std::string attributionSource;
    std::string networkLabel;

    ~SecondNetworkAdapter() override;

    void ShowRewardedAd();
    bool hasLoadedAd() const { return rewardedAd_ != nullptr; }

    void OnCreated() override;
    void OnFirstFrame() override;

    static void Describe(Describer<SecondNetworkAdapter>& d);

  private:
    void LoadRewardedAd();
    void OnRewardedAdLoaded(std::shared_ptr<SecondNetworkRewardedAd> ad,
                            std::optional<std::string> error);
    void OnRewardedAdClosed();
    void OnReward();
    void ReportRevenue(std::int64_t micros);
    void DestroyLoadedAd();

    std::shared_ptr<SecondNetworkRewardedAd> rewardedAd_;
};

}  // namespace ts
