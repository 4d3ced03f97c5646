#pragma once

#include <optional>

#include "game/ads/mediation_service.h"

namespace ts {

// The shipped mediation service: its own network only, with videos played by
// LocalRewardedNetwork. Every impression pays kImpressionRevenue US dollars.
class LocalMediationService : public MediationService {
  public:
    static constexpr const char* kNetworkName = "LocalVideo";
    static constexpr const char* kAdFormat = "REWARDED";
    static constexpr double kImpressionRevenue = 0.01;

    // The local network needs no account.
    void SetSdkKey(const std::string&) override {}
    void Initialize(std::function<void()> onInitialized) override;
    void SetRewardedEvents(MediationRewardedEvents events) override;
    void SetImpressionRevenueListener(std::function<void(const AdImpression&)> listener) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    // The local videos are silent.
    void SetMuted(bool) override {}

  private:
    MediationRewardedEvents events_;
    std::function<void(const AdImpression&)> impressionListener_;
    std::optional<std::string> loadedUnit_;
};

}  // namespace ts
