#include <gtest/gtest.h>

#include "game/ads/local_mediation_service.h"
#include "game/ads/local_rewarded_network.h"
#include "game/ads/local_second_network.h"
#include "tests/game/ads/ads_scene.h"
#include "tests/game/ads/fake_ad_services.h"

namespace ts {
namespace {

using Revenue = AdsScene;

// Joining the lines into one text lets a single comparison cover their number, order and content,
// and a failure prints both sides in full.
std::string Dump(const std::vector<EventLine>& lines) {
    std::string out;
    for (const auto& line : lines) out += line.dump() + "\n";
    return out;
}

// mediationReady decides which network plays the video; the four event lines are what the services
// must then have logged.
struct RevenueCase {
    const char* label;
    bool mediationReady;
    EventLine adEvent;
    EventLine impression;
    EventLine attribution;
    EventLine device;
};

TEST_F(Revenue, EveryPaidImpressionIsReportedToTheThreeServicesWithItsNetworksSettings) {
    const double mediationValue = LocalMediationService::kImpressionRevenue;
    // The division is done in float and then widened, because the lines are compared as text and a
    // double division could print other digits. For example, 0.1f widened to double prints as
    // 0.10000000149011612, not 0.1.
    const double secondValue = static_cast<double>(
        static_cast<float>(LocalSecondNetwork::kImpressionRevenueMicros) / 1000000.0f);
    const RevenueCase cases[] = {
        {"mediation service",
         true,
         {{"service", "game_analytics"},
          {"type", "ad"},
          {"action", "show"},
          {"ad_type", "rewarded_video"},
          {"sdk", "MainSdk"},
          {"placement", "Rewarded"}},
         {{"ad_platform", "MainPlatform"},
          {"ad_source", "LocalVideo"},
          {"ad_unit_name", "unit-main"},
          {"ad_format", "REWARDED"},
          {"value", mediationValue},
          {"currency", "USD"}},
         {{"service", "attribution"},
          {"type", "ad_revenue"},
          {"source", "main_source"},
          {"revenue", mediationValue},
          {"currency", "USD"},
          {"network", "LocalVideo"},
          {"ad_unit", "REWARDED_unit-main"}},
         {{"service", "device_analytics"},
          {"type", "ad_revenue"},
          {"revenue", mediationValue},
          {"currency", "USD"},
          {"ad_type", "rewarded_video"},
          {"network", "LocalVideo"},
          {"ad_unit", "unit-main"}}},
        {"second network",
         false,
         {{"service", "game_analytics"},
          {"type", "ad"},
          {"action", "show"},
          {"ad_type", "rewarded_video"},
          {"sdk", "SecondSdk"},
          {"placement", "Rewarded"}},
         {{"ad_platform", "SecondPlatform"}, {"value", secondValue}, {"currency", "USD"}},
         {{"service", "attribution"},
          {"type", "ad_revenue"},
          {"source", "second_source"},
          {"revenue", secondValue},
          {"currency", "USD"}},
         {{"service", "device_analytics"},
          {"type", "ad_revenue"},
          {"revenue", secondValue},
          {"currency", "USD"},
          {"ad_type", "rewarded_video"},
          {"network", "second_label"},
          {"ad_unit", "unit-second"}}},
    };
    for (const RevenueCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case expects exactly one line per service, so the lines of the case before must go.
        std::filesystem::remove(dataDir / EventLog::kFileName);
        AdServices::UseLocal();
        LocalRewardedNetwork::Reset();
        // When the mediation service has no video, the request falls through to the second
        // network, which is how the second case reaches its own settings.
        LocalRewardedNetwork::SetVideoReady(LocalNetwork::Mediation, c.mediationReady);
        Relaunch();
        StartAds();
        LocalRewardedNetwork::SetNextOutcome(VideoEnding::Reward);
        Request();
        runner().StepFrames(1);
        ASSERT_EQ(rewards, 1);

        EXPECT_EQ(Dump(Lines("game_analytics", "ad")), Dump({c.adEvent}));
        auto impressions = Lines("app_analytics", "event");
        ASSERT_EQ(impressions.size(), 1u);
        EXPECT_EQ(impressions[0].value("name", ""), "ad_impression");
        EXPECT_EQ(impressions[0]["parameters"].dump(), c.impression.dump());
        EXPECT_EQ(Dump(Lines("attribution", "ad_revenue")), Dump({c.attribution}));
        EXPECT_EQ(Dump(Lines("device_analytics", "ad_revenue")), Dump({c.device}));
        // The separate impression line in game analytics comes only with videos of the mediation
        // service.
        EXPECT_EQ(Lines("game_analytics", "impression").size(), c.mediationReady ? 1u : 0u);
        // rewards keeps counting across requests, and the next case again asserts exactly 1.
        rewards = 0;
    }
}

// The report goes to app analytics first, then attribution, then device analytics. With
// attribution failing, the first line is present and the last is missing, yet the player still
// gets the reward.
TEST_F(Revenue, AFailingStepSkipsTheRestOfTheReportButNotTheReward) {
    AdServices::Install(std::make_unique<FailingAttribution>());
    Relaunch();
    StartAds();
    LocalRewardedNetwork::SetNextOutcome(VideoEnding::Reward);
    Request();
    runner().StepFrames(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Lines("app_analytics", "event").size(), 1u);
    EXPECT_TRUE(Lines("device_analytics", "ad_revenue").empty());
}

TEST_F(Revenue, TheTestSwitchLoadsTheTestUnitButRevenueNamesTheConfiguredUnit) {
    auto second = std::make_unique<FakeSecondNetwork>();
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
    // reference still reaches the fake after Install.
    FakeSecondNetwork& fake = *second;
    AdServices::Install(std::move(second));
    Relaunch();
    StartAds();
    SecondNetworkAdapter::live->useTestUnit = true;
    // StartAds has already loaded "unit-second". Closing that ad triggers the next load, which is
    // the first to see the switch and so asks for "unit-test".
    fake.ads.back()->onClosed();
    runner().StepFrames(2);
    ASSERT_EQ(fake.loads, (std::vector<std::string>{"unit-second", "unit-test"}));
    EXPECT_TRUE(fake.ads.front()->destroyed) << "the previous ad was not destroyed";

    // The amount is in millionths: 2500000 / 1000000 = 2.5, which a float holds exactly, so the
    // plain comparison below is enough. The paying ad was loaded as "unit-test", but the report
    // names "unit-second".
    fake.ads.back()->onRevenuePaid(2500000);
    runner().StepFrames(1);
    auto device = Lines("device_analytics", "ad_revenue");
    ASSERT_EQ(device.size(), 1u);
    EXPECT_EQ(device[0].value("ad_unit", ""), "unit-second");
    EXPECT_EQ(device[0].value("revenue", 0.0), 2.5);
}

}  // namespace
}  // namespace ts
