/*
 * Test doubles for the ad services that do their work inside the call: starting and loading report
 * back before they return, with no timer or thread between. Showing a video only records it, and
 * the test then ends it through Reward and Close or through the callbacks the ad has stored. The
 * recorded calls are public, so a test can count what the ad code asked for.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ads/attribution_tracker.h"
#include "game/ads/mediation_service.h"
#include "game/ads/second_ad_network.h"

namespace ts {

// A mediation service the test drives: loads succeed or fail as told, and a shown video
// does nothing until the test ends it.
class FakeMediation : public MediationService {
  public:
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void Initialize(std::function<void()> onInitialized) override {
        ++initializeCalls;
        onInitialized();
    }
    // Has to come before the first load, which calls these handlers without checking that they are
    // set.
    void SetRewardedEvents(MediationRewardedEvents e) override { events = std::move(e); }
    void SetImpressionRevenueListener(std::function<void(const AdImpression&)>) override {}
    void LoadRewardedAd(const std::string& unit) override {
        loads.push_back(unit);
        // The attempt is already recorded, so `loads` counts failures too. A failure leaves
        // `ready` as it was: a video loaded earlier stays available.
        if (failLoads) {
            events.loadFailed(unit);
            return;
        }
        ready = true;
        events.loaded(unit);
    }
    bool IsRewardedAdReady(const std::string&) const override { return ready; }
    void ShowRewardedAd(const std::string& unit) override {
        shows.push_back(unit);
        // A shown video is used up, so another needs a new successful load.
        ready = false;
    }
    void SetMuted(bool m) override { muted = m; }

    // How the video that is up ends.
    void Reward() { events.rewardReceived(unit()); }
    // Closing gives no reward by itself; a test that wants a rewarded video calls Reward as well.
    void Close() { events.closed(unit()); }

    std::string sdkKey;
    int initializeCalls = 0;
    bool failLoads = false;
    bool ready = false;
    bool muted = false;
    std::vector<std::string> loads;
    std::vector<std::string> shows;
    MediationRewardedEvents events;

  private:
    // Events are reported for the unit shown last, or for an empty name when nothing has been
    // shown.
    std::string unit() const { return shows.empty() ? "" : shows.back(); }
};

// A second network the test drives through the one ad it holds.
class FakeSecondNetwork : public SecondAdNetwork {
  public:
    class Ad : public SecondNetworkRewardedAd {
      public:
        // Showing does not use the ad up; it can be shown until Destroy is called.
        bool CanShowAd() const override { return !destroyed; }
        void Show(std::function<void()> reward) override {
            ++shows;
            onReward = std::move(reward);
        }
        void Destroy() override { destroyed = true; }
        void SetOnClosed(std::function<void()> closed) override { onClosed = std::move(closed); }
        void SetOnRevenuePaid(std::function<void(std::int64_t)> paid) override {
            onRevenuePaid = std::move(paid);
        }

        int shows = 0;
        bool destroyed = false;
        std::function<void()> onReward;
        std::function<void()> onClosed;
        std::function<void(std::int64_t)> onRevenuePaid;
    };

    void Initialize(std::function<void()> onComplete) override {
        ++initializeCalls;
        onComplete();
    }
    void LoadRewardedAd(const std::string& unit, LoadDone done) override {
        loads.push_back(unit);
        // Every load makes a new ad, stored before `done` hears of it. The list shares ownership,
        // so a test can still inspect an ad that the receiver has let go.
        ads.push_back(std::make_shared<Ad>());
        done(ads.back(), std::nullopt);
    }

    int initializeCalls = 0;
    std::vector<std::string> loads;
    std::vector<std::shared_ptr<Ad>> ads;
};

// An attribution tracker that is down.
class FailingAttribution : public AttributionTracker {
  public:
    void TrackAdRevenue(const AttributionAdRevenue&) override {
        throw std::runtime_error("tracker down");
    }
};

}  // namespace ts
