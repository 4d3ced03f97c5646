/*
 * Gives out rewarded ads that can be shown once and passes their videos to LocalRewardedNetwork.
 * Initialization and loading complete before they return, and a load yields either an ad or an
 * error text. The video's callbacks hold a shared reference to their ad, so it lives on while the
 * video plays even if its owner lets go.
 */
#include "game/ads/local_second_network.h"

#include "game/ads/local_rewarded_network.h"

namespace ts {

namespace {

class LocalSecondNetworkAd : public SecondNetworkRewardedAd,
                             public std::enable_shared_from_this<LocalSecondNetworkAd> {
  public:
    // Both flags are set once and not cleared, so another video needs another load.
    bool CanShowAd() const override { return !shown_ && !destroyed_; }

    void Show(std::function<void()> onReward) override {
        if (!CanShowAd()) return;
        shown_ = true;
        // Events of a video that outlives a Destroy are dropped.
        auto self = shared_from_this();
        // The revenue and close listeners are looked up when the event happens, so one set after
        // Show still counts.
        VideoEvents video;
        video.shown = [self] {
            if (self->onRevenuePaid_)
                self->onRevenuePaid_(LocalSecondNetwork::kImpressionRevenueMicros);
        };
        // The handler is a copy that Destroy cannot clear, unlike the two listeners, hence the
        // test of destroyed_.
        video.rewarded = [self, onReward] {
            if (!self->destroyed_ && onReward) onReward();
        };
        video.closed = [self] {
            if (self->onClosed_) self->onClosed_();
        };
        LocalRewardedNetwork::Play(std::move(video));
    }

    void Destroy() override {
        destroyed_ = true;
        onClosed_ = nullptr;
        onRevenuePaid_ = nullptr;
    }

    void SetOnClosed(std::function<void()> onClosed) override { onClosed_ = std::move(onClosed); }
    void SetOnRevenuePaid(std::function<void(std::int64_t)> onRevenuePaid) override {
        onRevenuePaid_ = std::move(onRevenuePaid);
    }

  private:
    std::function<void()> onClosed_;
    std::function<void(std::int64_t)> onRevenuePaid_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace

void LocalSecondNetwork::Initialize(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void LocalSecondNetwork::LoadRewardedAd(const std::string&, LoadDone done) {
    if (!LocalRewardedNetwork::VideoReady(LocalNetwork::Second)) {
        done(nullptr, "no video to show");
        return;
    }
    done(std::make_shared<LocalSecondNetworkAd>(), std::nullopt);
}

}  // namespace ts
