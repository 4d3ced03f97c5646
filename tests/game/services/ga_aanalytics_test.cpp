/*
 * Checks what the GA_Aanalytics calls leave behind: lines in the event log of the data directory
 * and completion marks in the prefs. Each test makes real calls, then reads the log back through
 * Lines or EventLog and compares service, type, name and order. The log is appended to, so a test
 * that compares its whole content has to start from an empty or absent file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/prefs/prefs.h"
#include "game/services/ga_aanalytics.h"
#include "tests/game/services/fake_analytics_services.h"
#include "tests/game/services/services_scene.h"

namespace ts {
namespace {

using GaEvents = ServicesScene;

// The lines one call leaves, as "service type name" (plus the status of a progression).
std::vector<std::string> Summaries(const std::vector<EventLine>& lines) {
    // Fields that a line lacks are left out or become empty text, so an unexpected line shows up
    // as a readable mismatch. A start event becomes "game_analytics progression lvl_0 start".
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::string s =
            line.value("service", "") + " " + line.value("type", "") + " " + line.value("name", "");
        if (line.contains("status")) s += " " + line.value("status", "");
        if (line.contains("json")) s += " " + line.value("json", "");
        out.push_back(s);
    }
    return out;
}

// The expected lines are compared as a whole, so an extra, lost or reordered line fails the case.
struct EventCase {
    const char* label;
    std::function<void()> send;
    std::vector<std::string> lines;
};

// A level call leaves three lines: the progression under the plain level name, the design event
// with a suffix, and the device copy. That copy is named GameData and carries the design name as a
// quoted JSON string, hence the inner quotes. A custom design event has no progression line and
// leaves two.
TEST_F(GaEvents, EachCallReachesBothAnalyticsServicesWithItsExactNames) {
    const EventCase cases[] = {
        {"level start",
         [] { GA_Aanalytics::GA_LevelStartEvent("lvl_0"); },
         {"game_analytics progression lvl_0 start", "game_analytics design lvl_0_start",
          "device_analytics event GameData \"lvl_0_start\""}},
        {"level complete",
         [] { GA_Aanalytics::GA_LevelCompleteEvent("lvl_12"); },
         {"game_analytics progression lvl_12 complete", "game_analytics design lvl_12_comp",
          "device_analytics event GameData \"lvl_12_comp\""}},
        {"level fail",
         [] { GA_Aanalytics::GA_LevelFailEvent("lvl_36"); },
         {"game_analytics progression lvl_36 fail", "game_analytics design lvl_36_fail",
          "device_analytics event GameData \"lvl_36_fail\""}},
        {"design event",
         [] { GA_Aanalytics::GA_CustomDesingEvent("lvl_4_step_7"); },
         {"game_analytics design lvl_4_step_7",
          "device_analytics event GameData \"lvl_4_step_7\""}},
        {"a name that needs escaping stays valid JSON",
         [] { GA_Aanalytics::GA_CustomDesingEvent("say \"hi\""); },
         {"game_analytics design say \"hi\"", R"(device_analytics event GameData "say \"hi\"")"}},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this the lines of the case before would still be in the log and be compared too.
        std::filesystem::remove(dataDir / EventLog::kFileName);
        c.send();
        EXPECT_EQ(Summaries(Lines()), c.lines);
    }
}

// The mark is an int pref named after the level, so lvl_9 sets lvl_9_completed to 1. Starting or
// failing a level must not create the key at all, which is why HasKey is used rather than a
// default value.
TEST_F(GaEvents, LevelCompleteMarksTheLevelCompletedAndOnlyThatLevel) {
    GA_Aanalytics::GA_LevelCompleteEvent("lvl_9");
    EXPECT_EQ(Prefs::GetInt("lvl_9_completed", 0), 1);
    EXPECT_FALSE(Prefs::HasKey("lvl_0_completed"));
    GA_Aanalytics::GA_LevelStartEvent("lvl_3");
    GA_Aanalytics::GA_LevelFailEvent("lvl_3");
    EXPECT_FALSE(Prefs::HasKey("lvl_3_completed"));
}

TEST_F(GaEvents, RewardedShowIsAnAdEventWithTheNetworksSdkName) {
    GA_Aanalytics::GA_RewardedAdShowEvent("SecondSdk");
    auto ads = Lines("game_analytics", "ad");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].value("action", ""), "show");
    EXPECT_EQ(ads[0].value("ad_type", ""), "rewarded_video");
    EXPECT_EQ(ads[0].value("sdk", ""), "SecondSdk");
    EXPECT_EQ(ads[0].value("placement", ""), "Rewarded");
}

// Both game analytics events throw here, so of the usual three lines only the device copy remains,
// and no exception may reach the caller.
TEST_F(GaEvents, AFailingGameAnalyticsServiceStillLetsTheDeviceCopyAndTheMarkThrough) {
    AnalyticsServices::Install(std::make_unique<FailingGameAnalytics>());
    GA_Aanalytics::GA_LevelCompleteEvent("lvl_2");
    EXPECT_EQ(Summaries(Lines()),
              std::vector<std::string>{"device_analytics event GameData \"lvl_2_comp\""});
    EXPECT_EQ(Prefs::GetInt("lvl_2_completed", 0), 1);
}

// A level start gives three names and a design event two, which makes the five below; the device
// lines show up as GameData, not as the name in their JSON.
TEST_F(GaEvents, ReadNamesListsEveryNamedLineOldestFirst) {
    GA_Aanalytics::GA_LevelStartEvent("lvl_1");
    GA_Aanalytics::GA_CustomDesingEvent("hint_bonus_rew");
    EXPECT_EQ(EventLog::ReadNames(dataDir),
              (std::vector<std::string>{"lvl_1", "lvl_1_start", "GameData", "hint_bonus_rew",
                                        "GameData"}));
}

TEST_F(GaEvents, ADamagedEventLogLineIsReportedWithItsPlace) {
    GA_Aanalytics::GA_CustomDesingEvent("ok");
    std::ofstream(dataDir / EventLog::kFileName, std::ios::app) << "{\"service\": \n";
    try {
        EventLog::ReadLines(dataDir);
        FAIL() << "a damaged line was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("events.jsonl:3: "), std::string::npos) << e.what();
    }
}

TEST_F(GaEvents, NothingIsWrittenWhilePrefsAreKeptInMemory) {
    Prefs::OpenInMemory();
    GA_Aanalytics::GA_CustomDesingEvent("lvl_0_hint_used");
    EXPECT_FALSE(std::filesystem::exists(dataDir / EventLog::kFileName));
}

}  // namespace
}  // namespace ts
