/*
 * Drives FirebaseManager from the dependency check to the fetched values, and checks how
 * AdsManager takes over the ad interval. Each case installs its services, builds a scene with both
 * managers and advances simulated time past the start delay and the fetch. Results are then read
 * from the log and from the static values of FirebaseManager, so cases that share a test relaunch
 * the game and clear the log first. One test reads a real file through the local services; the
 * others use fakes to force an outcome.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/ads/ads_manager.h"
#include "game/services/firebase_manager.h"
#include "game/services/local_remote_config.h"
#include "platform/headless/headless_device.h"
#include "tests/game/services/fake_analytics_services.h"
#include "tests/game/services/services_scene.h"

namespace ts {
namespace {

constexpr const char* kFirebaseAndAds = R"(
    { "name": "Firebase", "scripts": [ { "type": "FirebaseManager", "signUpMethod": "Guest" } ] },
    { "name": "Ads", "scripts": [ { "type": "AdsManager" } ] })";

// The start-up waits 4 s after the dependency check, then each service step takes a frame.
constexpr double kPastTheFetch = 4.5;

// Rows fill this by position, so {120, 30, 4, 2} means a level timer of 120, an ad timer of 30, a
// counter of 4 and a minimum of 2 levels.
struct RemoteValues {
    std::int64_t levelTimer;
    std::int64_t adTimer;
    std::int64_t bomdaCounter;
    std::int64_t minimumLevels;
};

class RemoteConfig : public ServicesScene {
  protected:
    RemoteValues Values() const {
        return {FirebaseManager::levelTimer, FirebaseManager::AdTimer,
                FirebaseManager::bomdaCounter, FirebaseManager::minimumLevelsToShowAd};
    }
    // Each expected message is logged, in this order (other messages may come between).
    void ExpectLoggedInOrder(const std::vector<std::string>& expected) {
        size_t next = 0;
        for (const LogEntry& entry : log.Entries())
            if (next < expected.size() && entry.message == expected[next]) ++next;
        EXPECT_EQ(next, expected.size())
            << "missing from the log, in order: " << (next < expected.size() ? expected[next] : "");
    }
    // Matches part of the text, and only at Error level, so a directory in front of the file name
    // does not matter and the same text logged as information does not count.
    bool ErrorLoggedContaining(const std::string& text) {
        for (const LogEntry& entry : log.Entries())
            if (entry.level == LogLevel::Error && entry.message.find(text) != std::string::npos)
                return true;
        return false;
    }
};

struct FileCase {
    const char* label;
    // No value means that the file does not exist, which differs from a file with bad content.
    std::optional<std::string> file;
    std::vector<std::string> logged;
    std::string error;  // part of an error the log must hold; empty for none
    RemoteValues values;
    float timeToShowAd;
};

// A readable file sets the four values, with 0 for a key it lacks. A missing or damaged file is
// rejected as a whole: in the "soon" row adtimer is a valid 30, yet the ad timer stays 0, the
// level timer 180 and the ad interval 25. The expected fetch time of 00:00:04 is the start delay,
// counted from a clock that starts at midnight.
TEST_F(RemoteConfig, TheDataDirectoryFileGivesTheFourValuesOrTakesTheFailurePaths) {
    const std::vector<std::string> failed = {"Fetching data...", "Fetch encountered an error.",
                                             "Fetch failed for unknown reason"};
    const FileCase cases[] = {
        {"all four values",
         R"({ "adtimer": 30, "bomdacounter": 4, "minlevelad": 2, "leveltimer": 120 })",
         {"Enabling data collection.", "Set user properties.", "Fetching data...",
          "Fetch completed successfully!",
          "Remote data loaded and ready (last fetch time 2025-01-01 00:00:04 UTC).", "adtimer =30",
          "bomdacounter =4", "minimumLevelsToShowAd =2", "leveltimer =120"},
         "",
         {120, 30, 4, 2},
         30},
        {"no leveltimer leaves levels on their own time",
         "// only the ad interval\n{ \"adtimer\": 45 }",
         {"Fetch completed successfully!", "adtimer =45", "leveltimer =0"},
         "",
         {0, 45, 0, 0},
         45},
        {"no file", std::nullopt, failed, "", {180, 0, 0, 0}, 25},
        {"a syntax error",
         "{\n  \"adtimer\": 30,\n  \"leveltimer\" 120\n}",
         failed,
         "remote_config.json:3:",
         {180, 0, 0, 0},
         25},
        {"a value that is no whole number",
         R"({ "adtimer": 30, "leveltimer": "soon" })",
         failed,
         "remote_config.json: leveltimer: expected a whole number",
         {180, 0, 0, 0},
         25},
        {"no object",
         "[30, 120]",
         failed,
         "remote_config.json: expected an object",
         {180, 0, 0, 0},
         25},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The row before leaves its numbers in static members. The row with no file expects 180
        // right after one that ended with a level timer of 0, so it also shows that nothing
        // carries over.
        Relaunch();
        log.Clear();
        // The data directory may still hold the file of the row before, which would turn the row
        // with no file into a successful fetch.
        std::filesystem::remove(dataDir / LocalRemoteConfig::kFileName);
        if (c.file) std::ofstream(dataDir / LocalRemoteConfig::kFileName) << *c.file;
        AnalyticsServices::UseLocal();
        Build(kFirebaseAndAds);
        // Stops just short of the 4 s delay to prove that no fetch starts early; the second step
        // of 0.6 s then brings the total to 4.5 s.
        runner().Advance(3.9);
        EXPECT_EQ(LogCount("Fetching data..."), 0u) << "fetched before the 4 s start delay";
        runner().Advance(kPastTheFetch - 3.9);

        ExpectLoggedInOrder(c.logged);
        EXPECT_TRUE(c.error.empty() || ErrorLoggedContaining(c.error)) << c.error;
        RemoteValues v = Values();
        EXPECT_EQ(v.levelTimer, c.values.levelTimer);
        EXPECT_EQ(v.adTimer, c.values.adTimer);
        EXPECT_EQ(v.bomdaCounter, c.values.bomdaCounter);
        EXPECT_EQ(v.minimumLevels, c.values.minimumLevels);
        ASSERT_TRUE(AdsManager::instance);
        EXPECT_EQ(AdsManager::instance->timeToShowAd, c.timeToShowAd);
    }
}

struct FetchCase {
    const char* label;
    FetchTaskOutcome outcome;
    RemoteFetchInfo info;
    std::vector<std::string> logged;
    bool valuesRead;
};

// The task outcome decides the first logged line and the fetch info the second. A completed task
// is not enough to read values: the pending row completes, but its info is not a success, so the
// level timer stays 180.
TEST_F(RemoteConfig, EveryFetchOutcomeLogsItsLinesAndOnlySuccessReadsTheValues) {
    const auto start = HeadlessDevice::DefaultStart();
    const FetchCase cases[] = {
        {"cancelled and throttled",
         FetchTaskOutcome::Canceled,
         {LastFetchStatus::Failure, FetchFailureReason::Throttled, start + std::chrono::hours(1)},
         {"Fetch canceled.", "Fetch throttled until 2025-01-01 01:00:00 UTC"},
         false},
        {"faulted",
         FetchTaskOutcome::Faulted,
         {LastFetchStatus::Failure, FetchFailureReason::Error},
         {"Fetch encountered an error.", "Fetch failed for unknown reason"},
         false},
        {"still pending",
         FetchTaskOutcome::Completed,
         {LastFetchStatus::Pending, FetchFailureReason::None},
         {"Fetch completed successfully!", "Latest Fetch call still pending."},
         false},
        {"success",
         FetchTaskOutcome::Completed,
         {LastFetchStatus::Success, FetchFailureReason::None, {}, start + std::chrono::hours(2)},
         {"Fetch completed successfully!",
          "Remote data loaded and ready (last fetch time 2025-01-01 02:00:00 UTC).",
          "leveltimer =99"},
         true},
    };
    for (const FetchCase& c : cases) {
        SCOPED_TRACE(c.label);
        Relaunch();
        log.Clear();
        auto remote = std::make_unique<FakeRemoteConfig>(c.outcome, c.info);
        // The values are there in every row, so a read after a failed fetch would show up as 99
        // and 12 instead of 180 and 0.
        remote->values = {{"adtimer", 12}, {"leveltimer", 99}};
        // Taken before the move, since remote is null afterwards. The object itself does not move,
        // so the reference holds for as long as the service stays installed.
        FakeRemoteConfig& fake = *remote;
        AnalyticsServices::Install(std::move(remote));
        Build(kFirebaseAndAds);
        runner().Advance(kPastTheFetch + 1);

        // One second more than the fetch needs has passed, so this also catches a repeated fetch
        // in that time.
        EXPECT_EQ(fake.fetches, 1);
        ExpectLoggedInOrder(c.logged);
        EXPECT_EQ(FirebaseManager::levelTimer, c.valuesRead ? 99 : 180);
        EXPECT_EQ(FirebaseManager::AdTimer, c.valuesRead ? 12 : 0);
    }
}

// Time runs well past the moment of a normal fetch, so the zero counts mean that the start-up
// stopped and was not merely late. An event reported afterwards is logged with False and does not
// reach the service.
TEST_F(RemoteConfig, AFailedDependencyCheckLeavesTheServiceIdleWithTheStatusLogged) {
    auto app = std::make_unique<FakeAppAnalytics>(DependencyStatus::UnavailableMissing);
    FakeAppAnalytics& fake = *app;
    AnalyticsServices::Install(std::move(app));
    Build(kFirebaseAndAds);
    runner().Advance(kPastTheFetch + 1);

    EXPECT_TRUE(ErrorLoggedContaining("UnavailableMissing"));
    EXPECT_EQ(LogCount("Enabling data collection."), 0u);
    EXPECT_EQ(LogCount("Fetching data..."), 0u);
    EXPECT_FALSE(fake.collectionEnabled);
    EXPECT_EQ(FirebaseManager::levelTimer, 180);

    FirebaseManager::Instance->ReportEvent("menu_open");
    EXPECT_EQ(LogCount("False menu_open"), 1u);
    EXPECT_TRUE(fake.events.empty());
}

TEST_F(RemoteConfig, AStartedServiceTakesTheSignUpMethodAndReportsEvents) {
    auto app = std::make_unique<FakeAppAnalytics>(DependencyStatus::Available);
    FakeAppAnalytics& fake = *app;
    AnalyticsServices::Install(std::move(app));
    Build(kFirebaseAndAds);
    // No time has passed since the build, so the service has not started: the event is logged with
    // False and dropped. It is not sent later either, as the exact list of events at the end
    // shows.
    FirebaseManager::Instance->ReportEvent("too_early");
    runner().Advance(kPastTheFetch);

    EXPECT_TRUE(fake.collectionEnabled);
    EXPECT_EQ(fake.signUpMethod, "Guest");
    FirebaseManager::Instance->ReportEvent("menu_open");
    FirebaseManager::Instance->ReportEvent("menu_tab", "tab", "settings");
    EXPECT_EQ(LogCount("False too_early"), 1u);
    EXPECT_EQ(LogCount("True menu_open"), 1u);
    EXPECT_EQ(fake.events, (std::vector<std::string>{"menu_open", "menu_tab"}));
}

}  // namespace
}  // namespace ts
