/*
 * Loads scenes over and over and checks that the ads, analytics and Firebase services stay the
 * same objects throughout. Both scenes hold their own copies of these services, so each load
 * brings duplicates that have to give way to the first ones. The objects' addresses are taken
 * after the first load and compared again after three more, then the event log shows whether the
 * start-up work ran once. A last rewarded request proves that the survivors still function.
 */
#include <gtest/gtest.h>

#include "game/ads/ads_ids.h"
#include "game/ads/local_rewarded_network.h"
#include "game/services/analytics.h"
#include "game/services/firebase_manager.h"
#include "tests/game/ads/ads_scene.h"

namespace ts {
namespace {

using Persistence = AdsScene;

// Every scene holds the persistent services, as the game's three scenes do.
std::string PersistentRoots(bool keep) {
    // With keep set, `{ "name": "Ads",` becomes `{ "name": "Ads", "keep": true, `; otherwise just
    // a space is added. The searched text has to occur in kAdsObjects exactly as written, because
    // a failed find makes replace throw.
    std::string k = keep ? R"("keep": true, )" : "";
    std::string ads = kAdsObjects;
    for (const char* root : {R"({ "name": "AdsIds",)", R"({ "name": "Ads",)"}) {
        std::string from = root;
        ads.replace(ads.find(from), from.size(), from + " " + k);
    }
    return ads + R"(,
        { "name": "Firebase", )" +
           k + R"("scripts": [ { "type": "FirebaseManager" } ] },
        { "name": "Analytics", )" +
           k + R"("scripts": [ { "type": "Analytics" } ] })";
}

TEST_F(Persistence, OnlyTheFirstInstancesWorkAndTheyOutliveEveryLoad) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept roots" : "plain roots");
        // The log must hold only this pass's lines, or the counts of 1 below would include the
        // previous pass.
        std::filesystem::remove(dataDir / EventLog::kFileName);
        log.Clear();
        Relaunch();
        WriteScene("Play", PersistentRoots(keep) + R"(, { "name": "Level" })");
        WriteScene("Menu", PersistentRoots(keep));
        Load("Play");
        runner().StepFrames(3);
        AdsManager* ads = AdsManager::instance.get();
        AdsIds* ids = AdsIds::instance.get();
        SecondNetworkAdapter* adapter = SecondNetworkAdapter::live.get();
        FirebaseManager* firebase = FirebaseManager::Instance.get();
        Analytics* analytics = Analytics::instance.get();
        // Without this check a missing service would pass the comparisons below, as null equals
        // null.
        ASSERT_TRUE(ads && ids && adapter && firebase && analytics);

        for (const char* scene : {"Play", "Menu", "Play"}) {
            Load(scene);
            runner().StepFrames(3);
        }
        runner().Advance(5);

        EXPECT_EQ(AdsManager::instance.get(), ads);
        EXPECT_EQ(AdsIds::instance.get(), ids);
        EXPECT_EQ(SecondNetworkAdapter::live.get(), adapter);
        EXPECT_EQ(FirebaseManager::Instance.get(), firebase);
        EXPECT_EQ(Analytics::instance.get(), analytics);
        Engine& engine = runner().engine();
        EXPECT_EQ(engine.FindObjectsOfType<AdsManager>().size(), 1u);
        EXPECT_EQ(engine.FindObjectsOfType<AdsIds>().size(), 1u);
        EXPECT_EQ(engine.FindObjectsOfType<SecondNetworkAdapter>().size(), 1u);
        EXPECT_EQ(engine.FindObjectsOfType<Analytics>().size(), 1u);
        EXPECT_NE(Find("/Level"), nullptr);
        EXPECT_TRUE(ads->LoadingPanel) << "the loading overlay went with a scene";

        // A duplicate that started its service before being removed would add a second line here.
        EXPECT_EQ(Lines("game_analytics", "initialize").size(), 1u);
        EXPECT_EQ(Lines("app_analytics", "collection").size(), 1u);
        EXPECT_EQ(LogCount("Rewarded video mediation initialized"), 1u);

        LocalRewardedNetwork::SetNextOutcome(VideoEnding::Reward);
        // The previous pass of the loop ended with one reward counted.
        rewards = 0;
        Request();
        runner().StepFrames(1);
        EXPECT_EQ(rewards, 1);
    }
}

}  // namespace
}  // namespace ts
