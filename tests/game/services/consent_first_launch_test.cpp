#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "game/hud/level_timer.h"
#include "game/hud/ui_manager.h"
#include "game/services/consent_platform.h"
#include "game/services/event_log.h"
#include "tests/game/support/game_harness.h"

// The first launch of a new player who leaves the consent form open into the first level:
// nothing is collected, and the level waits, until the answer.
namespace ts {
namespace {

const char* const kTimerText = "/HUD/TopBand/Timer/TimerText";
const char* const kBarText = "/HUD/TopBand/ProgressBar/Label";
const char* const kIntroClip = "Intro Level 1";

// "service type name" of each line, the way the services wrote them.
std::vector<std::string> Summaries(const std::vector<EventLine>& lines) {
    std::vector<std::string> out;
    for (const EventLine& line : lines)
        out.push_back(line.value("service", "") + " " + line.value("type", "") + " " +
                      line.value("name", ""));
    return out;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

class ConsentFirstLaunch : public ::testing::Test {
  protected:
    void SetUp() override { NewInstall(); }

    // Nothing stored yet but the language choice, whose panel would cover the level.
    void NewInstall() {
        harness_.reset();
        harness_ = std::make_unique<GameHarness>();
        Prefs::DeleteKey(kPurposeConsentsKey);
        Prefs::DeleteKey(kGdprAppliesKey);
    }

    GameHarness& game() { return *harness_; }
    std::vector<EventLine> Lines() { return EventLog::ReadLines(game().dataDir()); }

    // Splash, Play, and the loading run out with the consent form still up: level 1 starts
    // behind it and has had time to fill its countdown dial.
    void IntoTheFirstLevelWithTheFormOpen() {
        game().LoadScene("Splash");
        game().Advance(1);
        game().Click("PlayButton");
        game().Advance(0.5);
        ASSERT_TRUE(game().IsActive("/ConsentForm"));
        ASSERT_TRUE(game().AdvanceUntil(
            [&] { return game().engine().activeScene().name == "GamePlay"; }, 8));
        game().Advance(6);
        ASSERT_TRUE(game().IsActive("/ConsentForm")) << "the form went with the splash";
    }

    int TimeLeft() { return game().Get<Level_Timer>("/LevelParent/Level_Test").timerTime; }

  private:
    std::unique_ptr<GameHarness> harness_;
};

TEST_F(ConsentFirstLaunch, BehindTheOpenFormNothingIsCollectedAndTheLevelWaits) {
    IntoTheFirstLevelWithTheFormOpen();
    EXPECT_EQ(Summaries(Lines()), std::vector<std::string>{}) << "collected before the answer";

    EXPECT_FALSE(UIManager::Instance()->DetectInput());
    int timeLeft = TimeLeft();
    std::string shown = game().TextOf(kTimerText);
    std::string bar = game().TextOf(kBarText);
    game().Tap("Lamp");
    game().Advance(5);
    EXPECT_EQ(TimeLeft(), timeLeft) << "the countdown ran behind the form";
    EXPECT_EQ(game().TextOf(kTimerText), shown);
    EXPECT_EQ(game().TextOf(kBarText), bar) << "a tap behind the form counted as a step";
    EXPECT_FALSE(Contains(game().ClipsStarted(), kIntroClip)) << "the intro spoke behind the form";
    EXPECT_EQ(Summaries(Lines()), std::vector<std::string>{});
}

struct AnswerCase {
    const char* button;
    const char* consent;
    bool heldWritten;
};

TEST_F(ConsentFirstLaunch, TheAnswerWritesTheHeldEventsInOrderOrDropsThem) {
    const AnswerCase cases[] = {
        {"ConsentAccept", "granted", true},
        {"ConsentReject", "denied", false},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.button);
        NewInstall();
        IntoTheFirstLevelWithTheFormOpen();
        int timeLeft = TimeLeft();

        game().Click(c.button);
        game().Frames(1);

        std::vector<EventLine> lines = Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(Summaries({lines[0]})[0], "app_analytics consent ");
        EXPECT_EQ(lines[0]["consent"].value("analytics_storage", ""), c.consent);
        std::vector<std::string> written = Summaries(lines);
        std::vector<std::string> held(written.begin() + 1, written.end());
        // What the launch raised while the form was up, in the order it was raised.
        const std::vector<std::string> raised = {
            "game_analytics initialize ",        "app_analytics collection ",
            "app_analytics user_property ",      "game_analytics progression lvl_0",
            "game_analytics design lvl_0_start", "device_analytics event GameData",
        };
        EXPECT_EQ(held, c.heldWritten ? raised : std::vector<std::string>{});

        // From the answer on the level runs, and what it reports goes out at once.
        EXPECT_TRUE(UIManager::Instance()->DetectInput());
        ASSERT_TRUE(
            game().AdvanceUntil([&] { return Contains(game().ClipsStarted(), kIntroClip); }, 1));
        game().Advance(2);
        EXPECT_LT(TimeLeft(), timeLeft);
        game().Tap("Lamp");
        game().Advance(0.6);
        EXPECT_TRUE(Contains(game().Events(), "lvl_0_step_0"));
    }
}

// A player who answered on an earlier launch, either way, is not asked again and nothing of
// theirs waits: the launch's first report is written as it is made.
TEST(ConsentEarlierLaunch, NothingIsHeldWhicheverWayThePlayerAnswered) {
    for (const char* purposes : {"11111111111", "00000000000"}) {
        SCOPED_TRACE(purposes);
        GameHarness game;
        Prefs::SetString(kPurposeConsentsKey, purposes);
        Prefs::SetInt("Welcome", 1);
        game.LoadScene("Splash");
        EXPECT_EQ(Summaries(EventLog::ReadLines(game.dataDir())),
                  std::vector<std::string>{"game_analytics initialize "});
        game.Advance(1);
        EXPECT_EQ(game.engine().FindByPath("/ConsentForm"), nullptr);
    }
}

}  // namespace
}  // namespace ts
