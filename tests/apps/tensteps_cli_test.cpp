/*
 * Runs the built tensteps program through the shell and judges it by exit status and printed text,
 * as a user or a build script would. Tensteps starts the program and collects both output streams,
 * and the fixture gives each test a scratch directory for scenarios, asset roots and dumps. The
 * statuses tell three results apart: 0 for success, 1 for a run, check or dump that failed, and 2
 * for a command line that makes no sense. Messages are searched for within the output, so other
 * lines may stand around them.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/type_info.h"

namespace ts {
namespace {

struct Outcome {
    // -1 stands for a program that could not be started or did not exit by itself; real exit codes
    // run from 0 to 255.
    int status = -1;
    std::string output;  // stdout and stderr together
};

// The arguments go to the shell as they are, so callers put the single quotes around paths
// themselves. The closing 2>&1 folds the error stream into the pipe, which would otherwise carry
// standard output alone.
Outcome Tensteps(const std::string& arguments) {
    Outcome outcome;
    std::string command = std::string("'") + TENSTEPS_BIN + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, n);
    // pclose waits for the program to end, so the pipe is read empty first: a program blocked on a
    // full pipe would not finish. The result is a wait status and must be unpacked before it can
    // be compared with an exit code.
    int raw = pclose(pipe);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}

std::string AppsDir() {
    return std::string(TENSTEPS_TEST_DATA) + "/apps";
}

// Quoted for the shell and ready to append to a command.
std::string Assets() {
    return "--assets '" + AppsDir() + "/assets'";
}

class TenstepsCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tensteps-cli-XXXXXX").string();
        // mkdtemp fills in the X's in place, so pattern then names the new directory.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Makes the parent folders as needed and returns the full path for use in a command line.
    std::string Write(const std::string& relative, const std::string& text) {
        std::filesystem::path path = dir / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path.string();
    }
    std::filesystem::path dir;
};

// The command line is judged before any file is opened: a.scn does not exist, yet these calls end
// with 2 and the usage text, not with the 1 of a scenario that cannot be read.
TEST_F(TenstepsCommand, UsageFaultsExitWithTwo) {
    struct Case {
        std::string arguments;
        std::string says;
    };
    const Case cases[] = {
        {"--frames", "tensteps: --frames needs a number of frames"},
        {"frobnicate", "tensteps: unknown command frobnicate"},
        {"run", "tensteps: run takes one scenario file"},
        {"run a.scn b.scn", "tensteps: run takes one scenario file"},
        {"validate extra", "tensteps: validate takes no file"},
        {"dump Plain", "tensteps: dump takes a scene name and an output file"},
        {"run a.scn --scenarios tests/levels", "tensteps: --scenarios is validate's"},
        {"run a.scn --assets", "tensteps: --assets needs a directory"},
        {"run a.scn --fast", "tensteps: unknown option --fast"},
    };
    for (const Case& c : cases) {
        Outcome outcome = Tensteps(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.arguments;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << c.arguments << "\n"
                                                                  << outcome.output;
        EXPECT_NE(outcome.output.find("usage: tensteps run FILE.scn"), std::string::npos);
    }
}

TEST_F(TenstepsCommand, RunsAScenarioAndReportsItsFailures) {
    Outcome pass = Tensteps("run '" + AppsDir() + "/plain.scn' " + Assets());
    EXPECT_EQ(pass.status, 0) << pass.output;

    std::string failing = Write("fail.scn", "scene Plain\nexpect inactive Lamp\n");
    Outcome fail = Tensteps("run '" + failing + "' " + Assets());
    EXPECT_EQ(fail.status, 1);
    // The message names the scenario by the path given on the command line, followed by the line.
    EXPECT_NE(fail.output.find(failing + ":2: expected \"Lamp\" inactive, saw it active (/Lamp)"),
              std::string::npos)
        << fail.output;

    // An unreadable scenario is a failed run, not a usage fault, hence 1 and not 2.
    Outcome missing = Tensteps("run '" + (dir / "none.scn").string() + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("cannot read the scenario"), std::string::npos) << missing.output;

    // A folder once passed as a scenario with no step.
    Outcome folder = Tensteps("run '" + dir.string() + "'");
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.output.find(dir.string() + ": a folder, not a scenario file"),
              std::string::npos)
        << folder.output;
}

// The same usage text that goes with status 2 after a fault comes with 0 when it was asked for,
// and then it is the first thing printed.
TEST_F(TenstepsCommand, HelpShowsTheUsageAndSucceeds) {
    for (const char* option : {"--help", "-h"}) {
        Outcome help = Tensteps(option);
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_TRUE(help.output.starts_with("usage: tensteps run FILE.scn")) << help.output;
    }
}

TEST_F(TenstepsCommand, KeepsPrefsInTheDataDirectoryGiven) {
    std::string scenario = Write("prefs.scn", "pref set Level 7\n");
    std::string data = (dir / "data").string();
    // Setting and checking are two separate processes, so only the file in the data directory can
    // carry the 7 from one to the other.
    ASSERT_EQ(Tensteps("run '" + scenario + "' --data-dir '" + data + "' " + Assets()).status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.json"));
    std::string check = Write("check.scn", "expect pref Level 7\n");
    // This scenario loads no scene, so it runs without an asset root.
    EXPECT_EQ(Tensteps("run '" + check + "' --data-dir '" + data + "'").status, 0);
}

TEST_F(TenstepsCommand, ValidatesAssetRoots) {
    Outcome good = Tensteps("validate " + Assets());
    EXPECT_EQ(good.status, 0) << good.output;

    Write("bad/scenes/Broken.json",
          R"({ "objects": [ { "name": "A", "scripts": [ { "type": "NoSuchScript" } ] } ] })");
    // The folder bad is the asset root, and Broken.json is found in the scenes folder below it.
    // The report must name both the file and the script type.
    Outcome bad = Tensteps("validate --assets '" + (dir / "bad").string() + "'");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("Broken.json"), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find("NoSuchScript"), std::string::npos) << bad.output;

    // A folder that is not there once passed as valid, having nothing in it to fault.
    const std::string nowhere = (dir / "nowhere").string();
    Outcome none = Tensteps("validate --assets '" + nowhere + "'");
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.output.find(nowhere + ": no such folder"), std::string::npos) << none.output;
}

// The shipped game as the build knows it: its assets and the level scenarios of its source
// tree, each shipped level complete with a winning scenario.
TEST_F(TenstepsCommand, ValidatesTheShippedLevelsWithTheirScenarios) {
    Outcome shipped = Tensteps("validate");
    EXPECT_EQ(shipped.status, 0) << shipped.output;
    EXPECT_NE(shipped.output.find("assets valid, shipped levels complete: "), std::string::npos)
        << shipped.output;
    // Status 0 alone could hide a check that was skipped, so the output must not say that anything
    // was.
    EXPECT_EQ(shipped.output.find("not checked"), std::string::npos) << shipped.output;

    Outcome nowhere = Tensteps("validate --scenarios '" + (dir / "none").string() + "'");
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_NE(nowhere.output.find("none: no such folder"), std::string::npos) << nowhere.output;
}

// Each silent gap of a level, reported as a line naming the file and the place. The level kit
// (tests/apps/level_kit) is a play scene listing a shipped level and one to come, the shipped
// level complete with its texts, picture sheet and winning scenario; each other folder holds
// the one file that differs, and is put before the complete kit among the asset roots, or
// gives the scenarios.
TEST_F(TenstepsCommand, ReportsWhatKeepsALevelFromBeingComplete) {
    const std::string kit = AppsDir() + "/level_kit/";
    const std::string complete = "--assets '" + kit + "complete'";
    const std::string scenarios = " --scenarios '" + kit + "complete/scenarios'";
    // The complete kit has to pass first; otherwise a failure below could not be put down to the
    // one file that a folder changes.
    Outcome valid = Tensteps("validate " + complete + scenarios);
    EXPECT_EQ(valid.status, 0) << valid.output;
    EXPECT_NE(valid.output.find("shipped levels complete: 1"), std::string::npos) << valid.output;

    struct Case {
        std::string folder;
        // True for the last three cases, whose fault lies in the scenario and not in an asset.
        bool scenariosOnly;  // the folder gives the scenarios, the assets are the complete kit's
        std::vector<std::string> says;
    };
    // Ends in ": " to fit messages about the level's root object. The companion case cuts those
    // two characters off to go on with "/Socks".
    const std::string level = "resources/Levels/Level_1.json: /Level_1: ";
    // The messages name the complete kit's table even when the level comes from another folder,
    // because each file is looked up through the roots by itself.
    const std::string english =
        "the English table (" + kit + "complete/resources/Languages/English.json)";
    // One mistake can give several lines: the wrong prefix "l1-" is reported itself and again
    // through the keys built from it, such as "l1-top" and "l1-2". The emoji_not_on_sheet case
    // names the complete kit's level, since its own folder replaces only the atlas.
    const Case cases[] = {
        {"load_error", false, {"load_error/" + level + "Level_1._Timer: no object at \"Timer\""}},
        {"unregistered_script",
         false,
         {"unregistered_script/resources/Levels/Level_1.json: /Level_1/Socks: scripts[0]: "
          "unknown script type \"Level_1_Ghost\""}},
        {"no_level_script",
         false,
         {"no_level_script/" + level +
          "the template's root has no Level_1, so nothing of level 1 would run"}},
        {"no_timer", false, {"no_timer/" + level + "Level_1._Timer: "}},
        {"companion_without_level",
         false,
         {"companion_without_level/" + level.substr(0, level.size() - 2) +
          "/Socks: Level_2_Object.level: missing, and neither this object nor one above it has "
          "a Level_2"}},
        {"no_hints", false, {"no_hints/" + level + "level 1 has no Level_Hints"}},
        {"mistyped_prefix",
         false,
         {"mistyped_prefix/" + level +
              "Level_Hints: keyPreName: \"l1-\" is not level 1's prefix \"l1_\"",
          "mistyped_prefix/" + level + "Level_Hints: level 1 shows key \"l1-top\", which " +
              english + " does not have: the player would read the key itself",
          "key \"l1-2\", which " + english}},
        {"missing_hint_line",
         false,
         {"missing_hint_line/" + level + "Level_Hints: level 1 shows key \"l1_3\", which " +
          english + " does not have"}},
        {"table_missing_key",
         false,
         {"table_missing_key/resources/Languages/French.json: no entry for \"l1_win\", which the "
          "English table has"}},
        {"emoji_not_on_sheet",
         false,
         {"complete/resources/Levels/Level_1.json: /Level_1/Socks: sprite: emoji \"1F9E6\" is not "
          "on the baked emoji sheet (" +
          kit + "emoji_not_on_sheet/emoji/atlas.json), so level 1 would show nothing there"}},
        {"picture_not_on_sheet",
         false,
         {"picture_not_on_sheet/" + level +
          "Level_Hints.allHintsSprites: emoji \"1F9B1\" is not on the baked emoji sheet"}},
        {"no_winning_scenario",
         true,
         {"level 1 has no winning scenario: no " + kit +
          "no_winning_scenario/scenarios/level01/win.scn"}},
        {"wrong_level_scenario",
         true,
         {"wrong_level_scenario/scenarios/level01/win.scn: the winning scenario of level 1 plays "
          "level 2 (\"Level\" 1 when it starts GamePlay)"}},
        {"no_win_expected",
         true,
         {"no_win_expected/scenarios/level01/win.scn: the winning scenario of level 1 never "
          "expects the win screen (expect active WinScreen)"}},
    };
    for (const Case& c : cases) {
        const std::string folder = kit + c.folder;
        // The folder goes before the complete kit, so its file hides the one with the same path
        // there. For no_timer that is Level_1.json, and everything else still comes from the kit.
        Outcome outcome = Tensteps(
            "validate " + (c.scenariosOnly ? complete + " --scenarios '" + folder + "/scenarios'"
                                           : "--assets '" + folder + "' " + complete + scenarios));
        EXPECT_EQ(outcome.status, 1) << c.folder << "\n" << outcome.output;
        for (const std::string& line : c.says)
            EXPECT_NE(outcome.output.find(line), std::string::npos)
                << c.folder << ": no \"" << line << "\" in\n"
                << outcome.output;
    }
}

TEST_F(TenstepsCommand, DumpsASceneAfterItsFirstFrame) {
    std::string out = (dir / "plain.json").string();
    Outcome dump = Tensteps("dump Plain '" + out + "' " + Assets());
    ASSERT_EQ(dump.status, 0) << dump.output;
    std::ifstream in(out);
    Json state = Json::parse(in);
    EXPECT_EQ(state["scene"], "Plain");
    // The same state a scenario reaches with "scene Plain", before any further frame.
    EXPECT_EQ(state["frame"], 1);
    EXPECT_FALSE(state["objects"].empty());

    // The file from the first dump is still there, so the failure is judged by status and message
    // and not by whether the file exists.
    Outcome unknown = Tensteps("dump Nowhere '" + out + "' " + Assets());
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.output.find("tensteps dump: "), std::string::npos) << unknown.output;
}

}  // namespace
}  // namespace ts
