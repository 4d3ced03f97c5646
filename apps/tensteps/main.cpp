/*
 * Turns the command line into one call of the chosen command, and the outcome into the process's
 * exit status. main parses first, then registers the engine's and the game's types, and only then
 * dispatches, because the commands load scenes and assets that rely on those types. The handlers
 * here check the count of plain arguments before doing any work. A command line they can't use
 * gives status 2 with the usage text, while a failure during the work gives 1.
 */
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/scenario/scenario_extension.h"
#include "apps/scenario/scenario_runner.h"
#include "apps/scenario/scenario_session.h"
#include "apps/scenario/state_dump.h"
#include "apps/tensteps/command_line.h"
#include "apps/tensteps/game_scenario_extension.h"
#include "apps/tensteps/game_validation.h"
#include "apps/tensteps/monkey_command.h"
#include "apps/tensteps/scenario_snapshot.h"
#include "apps/tensteps/window_run.h"
#include "engine/log/log.h"
#include "engine/resources/register.h"
#include "engine/resources/resources.h"
#include "game/register_game_types.h"

namespace {

// Kept apart from the 1 of a failed check or run, so a calling script can tell a mistyped command
// from a real fault.
constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: tensteps run FILE.scn [--data-dir DIR] [--assets DIR]...\n"
    "       tensteps snapshot FILE.scn OUT.png [--data-dir DIR] [--assets DIR]...\n"
    "       tensteps validate [--assets DIR]... [--scenarios DIR]\n"
    "       tensteps dump SCENE OUT.json [--data-dir DIR] [--assets DIR]...\n"
    "       tensteps monkey --level N [--seconds S] [--seed K] [--data-dir DIR] [--assets DIR]...\n"
    "                random play of level N (from 1) for S s of game time (60), checked\n"
    "                after every frame; on a fault, the seed and a scenario replaying it\n"
    "       tensteps [--scene NAME] [--data-dir DIR] [--assets DIR]... [--frames N]\n"
    "                [--dump-on-quit OUT.json] [--screenshot-on-quit OUT.png]\n"
    "                the game in a window, from the Splash scene unless --scene says\n";

int Usage(const std::string& problem) {
    std::cerr << "tensteps: " << problem << "\n" << kUsage;
    return kUsageError;
}

// An empty root list or data directory is passed on as it is; unlike Validate, this puts no
// default in its place.
ts::ScenarioOptions OptionsOf(const ts::CommandLine& line) {
    ts::ScenarioOptions options;
    options.assetRoots = line.assetRoots;
    options.dataDir = line.dataDir;
    return options;
}

int Run(const ts::CommandLine& line, const std::vector<ts::ScenarioExtension*>& extensions) {
    if (line.arguments.size() != 1) return Usage("run takes one scenario file");
    return ts::RunScenarioFile(line.arguments[0], OptionsOf(line), std::cerr, extensions);
}

int Snapshot(const ts::CommandLine& line, const std::vector<ts::ScenarioExtension*>& extensions) {
    if (line.arguments.size() != 2)
        return Usage("snapshot takes a scenario file and an output picture");
    return ts::RunScenarioSnapshot(line.arguments[0], line.arguments[1], OptionsOf(line), std::cerr,
                                   extensions);
}

// The level scenarios of the source tree the build was configured from, when they are there
// (a build run away from its sources checks no scenario unless told where they are).
std::optional<std::filesystem::path> LevelScenarios(const ts::CommandLine& line) {
    // A folder named on the command line is returned even if it doesn't exist, so that Validate
    // can report it. The built-in one is dropped quietly when absent.
    if (line.levelScenarios) return line.levelScenarios;
    std::filesystem::path built = TENSTEPS_LEVEL_SCENARIOS;
    if (std::filesystem::is_directory(built)) return built;
    return std::nullopt;
}

int Validate(const ts::CommandLine& line) {
    if (!line.arguments.empty())
        return Usage("validate takes no file, only --assets and --scenarios");
    std::optional<std::filesystem::path> scenarios = LevelScenarios(line);
    // In practice this catches a mistyped --scenarios, as LevelScenarios has already tested the
    // built-in folder.
    if (scenarios && !std::filesystem::is_directory(*scenarios)) {
        std::cerr << "tensteps validate: " << scenarios->string() << ": no such folder\n";
        return 1;
    }
    // The defaults are used only when no --assets was given; they are not added to the given
    // roots. Either list then goes through the folder test below.
    std::vector<std::filesystem::path> roots =
        line.assetRoots.empty() ? ts::Resources::DefaultRoots() : line.assetRoots;
    // An asset folder that is not there holds nothing to find fault with, which is no pass.
    for (const std::filesystem::path& root : roots)
        if (!std::filesystem::is_directory(root)) {
            std::cerr << "tensteps validate: " << root.string() << ": no such folder\n";
            return 1;
        }
    ts::GameValidation result = ts::ValidateGame(roots, scenarios);
    for (const std::string& fault : result.faults) std::cerr << fault << '\n';
    // Faults go to the error stream and a single one is enough for status 1. The summary on
    // standard output is printed only on a pass.
    if (!result.faults.empty()) return 1;
    std::cout << "assets valid, shipped levels complete: " << result.levels;
    // Without a scenario folder the pass covers less, so the summary says what was left out.
    if (!scenarios) std::cout << " (winning scenarios not checked: give --scenarios DIR)";
    std::cout << '\n';
    return 0;
}

int Dump(const ts::CommandLine& line) {
    if (line.arguments.size() != 2) return Usage("dump takes a scene name and an output file");
    try {
        // The session gets no extensions, since dump runs no scenario steps: it starts the scene
        // and writes the state at once. An exception from any of the three steps ends in status 1.
        ts::ScenarioSession session(OptionsOf(line), {});
        session.StartScene(line.arguments[0]);
        ts::WriteStateFile(session.engine(), line.arguments[1]);
    } catch (const std::exception& e) {
        std::cerr << "tensteps dump: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ts::CommandLine line;
    try {
        // argv + 1 leaves out the program's name. Parsing comes before registration, so a bad
        // command line is answered without setting anything up.
        line = ts::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        return Usage(e.what());
    }
    ts::RegisterEngineTypes();
    ts::RegisterGameTypes();
    ts::Log::SetConsoleLevel(ts::LogLevel::Warning);

    // What the game adds to scenario runs (run and snapshot): ads outcomes, its events.
    ts::GameScenarioExtension game;
    // These are plain pointers to `game`, a local of main, which outlives the handlers called
    // below.
    std::vector<ts::ScenarioExtension*> extensions{&game};

    // Help is tested before the command, so a line that has both prints the usage on standard
    // output and returns 0 without running the command.
    if (line.help) {
        std::cout << kUsage;
        return 0;
    }
    if (line.command.empty()) return ts::PlayInWindow(line, std::cerr);
    if (line.command == "run") return Run(line, extensions);
    if (line.command == "snapshot") return Snapshot(line, extensions);
    if (line.command == "validate") return Validate(line);
    if (line.command == "dump") return Dump(line);
    if (line.command == "monkey") return ts::RunMonkey(line, std::cout, std::cerr);
    return Usage("unknown command " + line.command);
}
