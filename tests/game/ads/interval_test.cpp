/*
 * Checks the two clocks of the ads manager: when `canShowAd` opens and closes, and when failed
 * loads are tried again. The fakes go in before the scene starts, and the tests then move the
 * runner's time to just before and just after each limit, reading the manager's state and the
 * fakes' recorded loads.
 */
#include <gtest/gtest.h>

#include "game/ads/local_rewarded_network.h"
#include "game/services/firebase_manager.h"
#include "tests/game/ads/ads_scene.h"
#include "tests/game/ads/fake_ad_services.h"

namespace ts {
namespace {

class Interval : public AdsScene {
  protected:
    void SetUp() override {
        AdsScene::SetUp();
        auto mediation = std::make_unique<FakeMediation>();
        auto second = std::make_unique<FakeSecondNetwork>();
        // The plain pointers are taken before the move, which empties the unique_ptrs; ownership
        // passes to AdServices.
        fake = mediation.get();
        fakeSecond = second.get();
        AdServices::Install(std::move(mediation));
        AdServices::Install(std::move(second));
    }
    FakeMediation* fake = nullptr;
    FakeSecondNetwork* fakeSecond = nullptr;
};

TEST_F(Interval, CanShowAdOpensAfterTwentyFiveSecondsAndAgainAdTimerAfterAMediationClose) {
    for (std::int64_t adTimer : {10, 0}) {
        SCOPED_TRACE(adTimer);
        Relaunch();
        StartAds();
        FirebaseManager::AdTimer = adTimer;
        // The frames StartAds has already run count as well, so 24.8 stays just short of 25
        // seconds and 0.2 more goes past it.
        runner().Advance(24.8);
        EXPECT_FALSE(Ads().canShowAd);
        runner().Advance(0.2);
        EXPECT_TRUE(Ads().canShowAd);
        EXPECT_EQ(Ads().timeToShowAd, static_cast<float>(adTimer));

        // A second-network video closing leaves the flag alone.
        fakeSecond->ads.back()->onClosed();
        runner().StepFrames(1);
        EXPECT_TRUE(Ads().canShowAd);

        Request();
        fake->Close();
        runner().StepFrames(1);
        EXPECT_FALSE(Ads().canShowAd);
        // With a timer of 10 the flag is still closed at 9.9 seconds and open by 10.1. With 0 it
        // still closes for a frame, and the next one opens it.
        if (adTimer > 0) {
            runner().Advance(static_cast<double>(adTimer) - 0.1);
            EXPECT_FALSE(Ads().canShowAd);
            runner().Advance(0.2);
        } else {
            runner().StepFrames(1);
        }
        EXPECT_TRUE(Ads().canShowAd);
    }
}

TEST_F(Interval, FailedLoadsRetryThreeTimesFiveSecondsApartThenWaitForTheNextRequest) {
    fake->failLoads = true;
    StartAds();
    ASSERT_EQ(fake->loads.size(), 1u);
    double elapsed = 0;
    // Takes a time since the start rather than a step, so the checks don't add up rounding or
    // margins.
    auto advanceTo = [&](double seconds) {
        runner().Advance(seconds - elapsed);
        elapsed = seconds;
    };
    // For retries = 2 there are still two loads at 9.9 seconds and three at 10.1, the first load
    // included.
    for (size_t retries = 1; retries <= 3; ++retries) {
        advanceTo(5.0 * static_cast<double>(retries) - 0.1);
        EXPECT_EQ(fake->loads.size(), retries);
        advanceTo(5.0 * static_cast<double>(retries) + 0.1);
        EXPECT_EQ(fake->loads.size(), retries + 1);
    }
    // Well past 20 seconds, where a fourth retry would fall: the first load and three retries make
    // four.
    advanceTo(45);
    EXPECT_EQ(fake->loads.size(), 4u);
    EXPECT_EQ(Ads().failedLoadsInARow(), 3);

    Request();
    runner().Advance(30);
    EXPECT_EQ(fake->loads.size(), 5u) << "a request after the retries loads once, no more";

    // A load that succeeds starts the count again.
    fake->failLoads = false;
    Request();
    runner().StepFrames(1);
    EXPECT_EQ(Ads().failedLoadsInARow(), 0);
    fake->failLoads = true;
    // Without a ready video the request has to load. After five loads and the successful sixth,
    // this one fails as the seventh, and its retry five seconds later is the eighth.
    fake->ready = false;
    Request();
    runner().Advance(5.1);
    EXPECT_EQ(fake->loads.size(), 8u);
}

}  // namespace
}  // namespace ts
