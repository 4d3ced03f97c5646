/*
 * Checks, without running anything, that each shipped level has a scenario file which starts that
 * level and later expects the win screen. The file is parsed with the game's commands, its steps
 * are read in order to work out which level they play, and the result is compared with the level's
 * number.
 */
#include "apps/tensteps/winning_scenarios.h"

#include <optional>

#include "apps/scenario/scenario_error.h"
#include "apps/scenario/scenario_parser.h"
#include "apps/scenario/standard_commands.h"
#include "apps/tensteps/game_scenario_extension.h"

namespace ts {

namespace {

constexpr const char* kPlayScene = "GamePlay";
// The HUD's win screen, as GamePlay names it.
constexpr const char* kWinScreen = "WinScreen";

// The temporary extension is gone once this returns. The table is used here only to parse
// scenarios, not to run them.
ScenarioCommandTable GameCommands() {
    ScenarioCommandTable commands = StandardScenarioCommands();
    GameScenarioExtension().AddCommands(commands);
    return commands;
}

// Compares only the last part of the path: "HUD/WinScreen" and "WinScreen" match,
// "WinScreen/Title" does not.
bool NamesWinScreen(const std::string& path) {
    size_t slash = path.rfind('/');
    return path.substr(slash == std::string::npos ? 0 : slash + 1) == kWinScreen;
}

// What a parsed scenario plays: the level (counted from 1) at which it first starts the
// play scene, and whether it expects the win screen after that.
struct Play {
    std::optional<int> level;
    bool expectsWin = false;
};

Play WhatItPlays(const std::vector<ScenarioStep>& steps) {
    Play play;
    int storedLevel = 0;  // a fresh data directory has no "Level"
    for (const ScenarioStep& step : steps) {
        // The first start settles the level, and later starts or changes of "Level" are ignored.
        // An expectation placed before the start doesn't count as a win.
        if (play.level) {
            if (step.command == "expect active" && NamesWinScreen(step.args[0].text))
                play.expectsWin = true;
        } else if (step.command == "pref set" && step.args[0].text == "Level" &&
                   step.args[1].kind == ScenarioArg::Kind::Number) {
            // The stored value counts from 0 and the result from 1: setting "Level" to 4 and then
            // starting the play scene gives level 5, the same as `play level 5`. The last value
            // set before the start is the one used.
            storedLevel = static_cast<int>(step.args[1].number);
        } else if (step.command == "scene" && step.args[0].text == kPlayScene) {
            play.level = storedLevel + 1;
        } else if (step.command == "play level") {
            play.level = static_cast<int>(step.args[0].number);
        }
    }
    return play;
}

}  // namespace

std::filesystem::path WinningScenarioOf(const std::filesystem::path& scenarios, int number) {
    return scenarios / LevelFolderName(number) / "win.scn";
}

std::vector<std::string> CheckWinningScenarios(const std::vector<ShippedLevel>& levels,
                                               const std::filesystem::path& scenarios) {
    std::vector<std::string> problems;
    // With no levels there is nothing to compare, so the command table is not built.
    if (levels.empty()) return problems;
    const ScenarioCommandTable commands = GameCommands();
    for (const ShippedLevel& level : levels) {
        const std::string name = "level " + std::to_string(level.number);
        const std::filesystem::path file = WinningScenarioOf(scenarios, level.number);
        if (!std::filesystem::is_regular_file(file)) {
            problems.push_back(name + " has no winning scenario: no " + file.string());
            continue;
        }
        std::vector<ScenarioStep> steps;
        try {
            // A file that does not parse becomes one message and the loop goes on to the next
            // level. Other kinds of exception pass to the caller.
            steps = ParseScenarioFile(file, commands);
        } catch (const ScenarioError& e) {
            problems.push_back(e.what());
            continue;
        }
        const Play play = WhatItPlays(steps);
        const std::string place = file.string() + ": the winning scenario of " + name;
        // Reports only the first problem that applies, as the later tests depend on the earlier
        // ones. If level 3's file sets "Level" to 4, the message says it plays level 5 and shows
        // the stored 4.
        if (!play.level)
            problems.push_back(place + " never starts " + kPlayScene);
        else if (*play.level != level.number)
            problems.push_back(place + " plays level " + std::to_string(*play.level) +
                               " (\"Level\" " + std::to_string(*play.level - 1) +
                               " when it starts " + kPlayScene + ")");
        else if (!play.expectsWin)
            problems.push_back(place + " never expects the win screen (expect active " +
                               kWinScreen + ")");
    }
    return problems;
}

}  // namespace ts
