#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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

// The lines after a fresh start of GamePlay with the test level, on the harness's session.
Outcome RunLines(GameHarness& game, const std::string& lines) {
    ScenarioCommandTable commands = StandardScenarioCommands();
    GameScenarioExtension extension;
    extension.AddCommands(commands);
    std::vector<ScenarioStep> steps =
        ParseScenario("test level Level_Test\nscene GamePlay\n" + lines, "t.scn", commands);
    std::ostringstream out;
    Outcome run;
    run.status = RunScenarioSteps(steps, commands, game.session(), out);
    run.output = out.str();
    return run;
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

}  // namespace
}  // namespace ts
