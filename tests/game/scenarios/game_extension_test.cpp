#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "apps/scenario/scenario_error.h"
#include "apps/scenario/scenario_parser.h"
#include "apps/scenario/scenario_runner.h"
#include "apps/scenario/standard_commands.h"
#include "engine/prefs/prefs.h"
#include "tests/game/support/game_harness.h"

// The game's own scenario commands, checked for what they report when an expectation does
// not hold: a scenario that cannot fail proves nothing.
namespace ts {
namespace {

struct Outcome {
    int status = 1;
    std::string output;
};

// A scenario on the harness's session, with the test level in every slot.
Outcome RunScenarioText(GameHarness& game, const std::string& text) {
    ScenarioCommandTable commands = StandardScenarioCommands();
    GameScenarioExtension extension;
    extension.AddCommands(commands);
    std::vector<ScenarioStep> steps = ParseScenario(text, "t.scn", commands);
    std::ostringstream out;
    Outcome run;
    run.status = RunScenarioSteps(steps, commands, game.session(), out);
    run.output = out.str();
    return run;
}

// The lines after a fresh start of GamePlay with the test level.
Outcome RunLines(GameHarness& game, const std::string& lines) {
    return RunScenarioText(game, "test level Level_Test\nscene GamePlay\n" + lines);
}

TEST(GameScenarioExtension, ExpectEventSeesOnlyTheEventsTheRunWrote) {
    struct Case {
        std::string lines;
        int status;
        std::string message;  // what the output starts with; empty: no output
    };
    const Case cases[] = {
        {"expect event lvl_0_start\n", 0, ""},
        {"expect event lvl_0_comp\n", 1,
         "t.scn:3: expected event lvl_0_comp, saw events lvl_0, lvl_0_start, GameData"},
        {"pref set Level 4\nscene GamePlay\nexpect event lvl_4_start\n", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        GameHarness game;
        Outcome run = RunLines(game, c.lines);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_EQ(run.output.rfind(c.message, 0), 0u) << run.output;
        if (c.message.empty()) {
            EXPECT_EQ(run.output, "");
        }
    }
}

TEST(GameScenarioExtension, AdsNextDecidesHowTheNextVideoEndsAndLaterOnesPay) {
    struct Case {
        std::string ending;  // empty: the scenario says nothing
        int hintsAfterFirst;
    };
    const Case cases[] = {
        {"", 2}, {"ads next reward\n", 2}, {"ads next close\n", 0}, {"ads next fail\n", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        GameHarness game;
        Outcome run = RunLines(
            game, "frames 30\nclick HintButton\n" + c.ending + "click HintVideoButton\nframes 1\n");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Prefs::GetInt("Hints"), c.hintsAfterFirst);
        if (c.hintsAfterFirst) continue;
        run = RunLines(game, "frames 30\nclick HintButton\nclick HintVideoButton\nframes 1\n");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Prefs::GetInt("Hints"), 2);
    }
}

TEST(GameScenarioExtension, TestLevelFillsEverySlotAndKeepsTheListLength) {
    GameHarness game;
    // 37 slots: the last index is there, and a stored level past the end folds into them.
    Outcome run = RunLines(game,
                           "pref set Level 36\nscene GamePlay\nexpect event lvl_36_start\n"
                           "pref set Level 40\nscene GamePlay\nexpect event lvl_3_start\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(game.IsActive("/LevelParent/Level_Test"));
}

// The four steps that win the test level, and the win played out.
constexpr const char* kWinTheTestLevel =
    "tap Lamp\ntap Window\ndrag Key Door\nwait 0.6\ndrag Apple Basket\nwait 2.6\n"
    "expect active WinScreen\n";

TEST(GameScenarioExtension, PlayLevelStartsThePlaySceneAtTheLevelWithTheProgressAsked) {
    struct Case {
        std::string line;
        int level, stage;                  // stored once the scene has started
        int levelAfterWin, stageAfterWin;  // and once the level is won
    };
    const Case cases[] = {
        {"play level 1", 0, 0, 1, 1},          // a fresh player's first level
        {"play level 6", 5, 5, 6, 6},          // the next level to play
        {"play level 3 stage 5", 2, 5, 3, 5},  // a level won before, played again
        {"play level 4 stage 1", 3, 1, 1, 1},  // a level unlocked early: back to the next one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        GameHarness game;
        // A first launch: play level says the language was chosen, so its panel stays shut.
        Prefs::SetInt("FirstTimeLanguage", 0);
        Outcome run = RunScenarioText(game, "test level Level_Test\n" + c.line + "\n");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(game.engine().activeScene().name, "GamePlay");
        EXPECT_FALSE(game.IsActive("/HUD/LanguagePanel"));
        EXPECT_EQ(Prefs::GetInt("FirstTimeLanguage"), 1);
        EXPECT_EQ(Prefs::GetInt("Level"), c.level);
        EXPECT_EQ(Prefs::GetInt("Stage"), c.stage);
        std::vector<std::string> events = game.Events();
        EXPECT_NE(
            std::find(events.begin(), events.end(), "lvl_" + std::to_string(c.level) + "_start"),
            events.end());
        run = RunScenarioText(game, kWinTheTestLevel);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Prefs::GetInt("Level"), c.levelAfterWin);
        EXPECT_EQ(Prefs::GetInt("Stage"), c.stageAfterWin);
    }
}

TEST(GameScenarioExtension, ExpectBarReadsTheProgressBarAsWritten) {
    struct Case {
        std::string lines;
        int status;
        std::string output;
    };
    const Case cases[] = {
        {"expect bar 00 / 04\ntap Lamp\nwait 0.6\nexpect bar 01 / 04\n", 0, ""},
        {"expect bar 01 / 04\n", 1,
         "t.scn:3: expected the progress bar at \"01 / 04\", saw \"00 / 04\"\n"},
        {"expect bar 0 / 4\n", 1,
         "t.scn:3: expected the progress bar at \"0 / 4\", saw \"00 / 04\"\n"},
        {"scene \"Level Selection\"\nexpect bar 00 / 04\n", 1,
         "t.scn:4: expect bar needs the play scene's progress bar, and scene \"Level "
         "Selection\" has none\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        GameHarness game;
        Outcome run = RunLines(game, c.lines);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.output.substr(0, c.output.size()), c.output) << run.output;
    }
}

TEST(GameScenarioExtension, TheShorthandsRefuseWhatTheyCannotMean) {
    ScenarioCommandTable commands = StandardScenarioCommands();
    GameScenarioExtension extension;
    extension.AddCommands(commands);
    const std::pair<std::string, std::string> cases[] = {
        {"play level",
         "t.scn:1: wrong number of arguments for play level: 0 (usage: play level N "
         "| play level N stage S)"},
        {"play level six",
         "t.scn:1: bad number \"six\" (N is a whole number, zero or more) "
         "(usage: play level N | play level N stage S)"},
        {"play level 3 after 5", "t.scn:1: \"after\" is not one of stage"},
        {"expect bar 03/10",
         "t.scn:1: wrong number of arguments for expect bar: 1 (usage: "
         "expect bar DONE / TOTAL)"},
        {"expect bar 03 of 10", "t.scn:1: \"of\" is not one of / (usage: expect bar DONE / TOTAL)"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        try {
            ParseScenario(line, "t.scn", commands);
            ADD_FAILURE() << "parsed";
        } catch (const ScenarioError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message);
        }
    }
}

TEST(GameScenarioExtension, PlayLevelCountsLevelsFromOne) {
    GameHarness game;
    Outcome run = RunScenarioText(game, "play level 0\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("t.scn:1: levels are counted from 1, as the player sees them, not 0"),
              std::string::npos)
        << run.output;
}

}  // namespace
}  // namespace ts
