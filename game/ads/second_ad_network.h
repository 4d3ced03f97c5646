#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ts {

// One rewarded video the second network has loaded. Its events may come on another thread.
class SecondNetworkRewardedAd {
  public:
    virtual ~SecondNetworkRewardedAd() = default;
    virtual bool CanShowAd() const = 0;
    // `onReward` runs when the player has earned the reward.
    virtual void Show(std::function<void()> onReward) = 0;
    virtual void Destroy() = 0;
    virtual void SetOnClosed(std::function<void()> onClosed) = 0;
    virtual void SetOnRevenuePaid(std::function<void(std::int64_t micros)> onRevenuePaid) = 0;
};

// The ad network the game falls back on when the mediation service has no video ready.
class SecondAdNetwork {
  public:
    using LoadDone = std::function<void(std::shared_ptr<SecondNetworkRewardedAd> ad,
                                        std::optional<std::string> error)>;

    virtual ~SecondAdNetwork() = default;
    // The completions may be called on another thread.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, LoadDone done) = 0;
};

}  // namespace ts
