#pragma once

#include "game/ads/second_ad_network.h"

namespace ts {

// The shipped second network, with videos played by LocalRewardedNetwork. Every impression
// pays kImpressionRevenueMicros millionths of a US dollar.
class LocalSecondNetwork : public SecondAdNetwork {
  public:
    static constexpr std::int64_t kImpressionRevenueMicros = 10000;

    void Initialize(std::function<void()> onComplete) override;
    void LoadRewardedAd(const std::string& adUnitId, LoadDone done) override;
};

}  // namespace ts
