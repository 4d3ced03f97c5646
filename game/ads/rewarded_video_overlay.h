#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/render/text.h"

namespace ts {

template <class T>
class Describer;

// The rewarded video of the shipped local networks, shown over the whole screen: it counts
// down `seconds` and then gives the reward and closes; the close button ends it early with
// no reward. Made from the template "Ads/RewardedVideo".
class RewardedVideoOverlay : public Script {
  public:
    static constexpr const char* kTemplate = "Ads/RewardedVideo";

    // Scene data.
    Ref<Text> countdownLabel;
    float seconds = 5;

    // Starts the countdown; exactly one of the endings follows.
    void Play(std::function<void()> onRewarded, std::function<void()> onClosed);
    // The close button.
    void Close();

    void OnUpdate() override;
    void OnDestroyed() override;

    static void Describe(Describer<RewardedVideoOverlay>& d);

  private:
    void ShowRemaining();
    void Finish(bool rewarded);

    std::function<void()> onRewarded_;
    std::function<void()> onClosed_;
    float remaining_ = 0;
    bool playing_ = false;
};

}  // namespace ts
