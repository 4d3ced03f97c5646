/*
 * Follows a rewarded request from ShowRewardedAd to the handler and checks when the handler runs,
 * how often and on which thread. The first tests use the local networks, whose videos end as a
 * preset outcome says or, with none set, show an overlay with a countdown. The RewardHandlers
 * tests replace the mediation service with a fake and fire its reward and close callbacks
 * themselves. A reward reaches its handler in a later frame, so the tests step a frame before they
 * count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/ads/local_rewarded_network.h"
#include "game/services/firebase_manager.h"
#include "tests/game/ads/ads_scene.h"
#include "tests/game/ads/fake_ad_services.h"

namespace ts {
namespace {

using RewardPaths = AdsScene;

// The two ready flags choose the network that plays, if there is one, and rewards is the number of
// handler runs expected for that ending.
struct EndingCase {
    const char* label;
    bool mediationReady;
    bool secondReady;
    VideoEnding ending;
    int rewards;
};

TEST_F(RewardPaths, OnlyAVideoWatchedToTheEndRewardsAndOnlyOnce) {
    using enum VideoEnding;
    // Mediation is preferred when both networks are ready. A failed display gives no reward even
    // though the second network also has a video.
    const EndingCase cases[] = {
        {"mediation video watched", true, true, Reward, 1},
        {"mediation video closed early", true, true, Close, 0},
        {"mediation video failed to display", true, true, Fail, 0},
        {"second network video watched", false, true, Reward, 1},
        {"second network video closed early", false, true, Close, 0},
        {"no video ready anywhere", false, false, Reward, 0},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.label);
        AdServices::UseLocal();
        LocalRewardedNetwork::Reset();
        LocalRewardedNetwork::SetVideoReady(LocalNetwork::Mediation, c.mediationReady);
        LocalRewardedNetwork::SetVideoReady(LocalNetwork::Second, c.secondReady);
        Relaunch();
        StartAds();
        rewards = 0;
        LocalRewardedNetwork::SetNextOutcome(c.ending);
        Request();
        runner().StepFrames(1);
        EXPECT_EQ(rewards, c.rewards);
        // Ten more seconds would bring out a second, delayed run of the handler.
        runner().Advance(10);
        EXPECT_EQ(rewards, c.rewards) << "the handler ran again later";
    }
}

TEST_F(RewardPaths, ARequestBeforeTheMediationServiceStartedDoesNothingAtAll) {
    // Any video that did play would end in a reward, so a count of 0 shows that the request was
    // turned down.
    LocalRewardedNetwork::SetOutcomeSource([] { return VideoEnding::Reward; });
    Build(kAdsObjects);
    runner().StepFrames(1);
    // The second network already has an ad at this point, so it is the unfinished mediation start
    // alone that blocks the request. Once two seconds have passed, the same call succeeds.
    ASSERT_TRUE(SecondNetworkAdapter::live->hasLoadedAd());
    ASSERT_FALSE(Ads().maxInitialized());
    Request();
    runner().Advance(2);
    EXPECT_EQ(rewards, 0);

    Request();
    runner().StepFrames(1);
    EXPECT_EQ(rewards, 1);
}

// watchSeconds is the time that passes before the overlay is closed, taken away or left to finish.
struct OverlayCase {
    const char* label;
    double watchSeconds;
    std::optional<const char*> then;  // "close" or "scene change"
    int rewards;
};

TEST_F(RewardPaths, TheOverlayRewardsAfterItsCountdownAndNotWhenClosedOrTakenAway) {
    const OverlayCase cases[] = {
        {"watched to the end", 4.9, std::nullopt, 1},
        {"closed early", 2, "close", 0},
        {"taken away by a scene change", 2, "scene change", 0},
    };
    for (const OverlayCase& c : cases) {
        SCOPED_TRACE(c.label);
        AdServices::UseLocal();
        Relaunch();
        StartAds();
        // The interval is made long so that canShowAd is still false after the waiting at the end
        // of the case.
        FirebaseManager::AdTimer = 60;
        rewards = 0;
        Request();
        runner().StepFrames(1);
        SceneObject* overlay = Find("/RewardedVideo");
        ASSERT_NE(overlay, nullptr);
        // The reference is good only while the overlay exists, so the text is not read again after
        // the close or the scene change.
        Text& countdown = *Find("/RewardedVideo/Countdown")->GetComponent<Text>();
        EXPECT_EQ(countdown.text, "5");
        runner().Advance(c.watchSeconds);
        EXPECT_EQ(rewards, 0) << "rewarded before the countdown ended";
        if (!c.then) {
            // 4.9 + 0.2 = 5.1 s, just past the countdown of 5.
            runner().Advance(0.2);
        } else if (std::string(*c.then) == "close") {
            EXPECT_EQ(countdown.text, "3");
            Find("/RewardedVideo/CloseVideo")->GetComponent<Button>()->onClick.Invoke();
            runner().StepFrames(1);
        } else {
            Load("ServicesTest");
        }
        EXPECT_EQ(Find("/RewardedVideo"), nullptr);
        EXPECT_EQ(rewards, c.rewards);
        // For the two interrupted cases 2 + 6 = 8 s have now passed, so a countdown that kept
        // running would have paid out.
        runner().Advance(6);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_FALSE(Ads().canShowAd) << "a closed mediation video starts a new interval";
    }
}

// Puts a hand-driven mediation service in place and leaves the second network without a video, so
// that requests can only end up at the fake.
class RewardHandlers : public AdsScene {
  protected:
    void SetUp() override {
        AdsScene::SetUp();
        auto mediation = std::make_unique<FakeMediation>();
        // The pointer has to be taken before the move, which empties the unique_ptr. StartAds
        // comes last so that the ads objects start with the fake.
        fake = mediation.get();
        AdServices::Install(std::move(mediation));
        LocalRewardedNetwork::SetVideoReady(LocalNetwork::Second, false);
        StartAds();
    }
    FakeMediation* fake = nullptr;
};

// Only one handler is held at a time: the later request overwrites the earlier one, and a single
// reward runs just the second.
TEST_F(RewardHandlers, ASecondRequestReplacesTheFirstRequestsHandler) {
    int first = 0;
    int second = 0;
    Ads().ShowRewardedAd([&] { ++first; });
    Ads().ShowRewardedAd([&] { ++second; });
    fake->Reward();
    runner().StepFrames(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(RewardHandlers, ARewardFromAnotherThreadRunsOnTheMainThreadInTheNextFrame) {
    std::thread::id ranOn;
    Ads().ShowRewardedAd([&] { ranOn = std::this_thread::get_id(); });
    // After join the callback has fully returned on the other thread. ranOn still being the empty
    // id then shows that the handler was queued, not called on the spot.
    std::thread([this] { fake->Reward(); }).join();
    EXPECT_EQ(ranOn, std::thread::id()) << "ran on the service's thread";
    runner().StepFrames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(RewardHandlers, AHandlerWhoseOwnerIsGoneDoesNothing) {
    struct Owner : Script {
        void Claim() { ++*claims; }
        int* claims = nullptr;
    };
    // The counter lives outside the script, so it can still be read after the script's object is
    // destroyed.
    int claims = 0;
    SceneObject& object = runner().engine().CreateObject("Owner");
    object.AddComponent<Owner>().claims = &claims;
    Owner& owner = *object.GetComponent<Owner>();
    Ads().ShowRewardedAd(AdsManager::RewardedOn(owner, &Owner::Claim));
    fake->Reward();
    runner().StepFrames(1);
    EXPECT_EQ(claims, 1);

    // The first round showed that the handler works. Now the owner is destroyed between request
    // and reward, and the count has to stay at 1 instead of the handler calling into a dead
    // script.
    Ads().ShowRewardedAd(AdsManager::RewardedOn(owner, &Owner::Claim));
    runner().engine().Destroy(object);
    fake->Reward();
    runner().StepFrames(1);
    EXPECT_EQ(claims, 1);
}

TEST_F(RewardHandlers, ARewardAndACloseEachLoadTheNextVideo) {
    size_t loads = fake->loads.size();
    Request();
    EXPECT_EQ(fake->shows, std::vector<std::string>{"unit-main"});
    EXPECT_EQ(fake->sdkKey, "key-123");
    fake->Reward();
    fake->Close();
    runner().StepFrames(1);
    EXPECT_EQ(rewards, 1);
    // One load follows the reward and another the close, hence two more than before the request.
    EXPECT_EQ(fake->loads.size(), loads + 2);
}

}  // namespace
}  // namespace ts
