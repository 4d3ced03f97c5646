/*
 * Plays one level at random, run after run, inside a single scenario session until the asked game
 * time is used up. The prelude is played once first, to prove that the level exists and builds,
 * and then each run gets its own seed derived from the launch seed. The text of everything played
 * gathers in `launch`, so a failure in a late run can be replayed with all that led up to it.
 */
#include "apps/tensteps/monkey_command.h"

#include <algorithm>
#include <exception>
#include <random>
#include <sstream>
#include <string>

#include "apps/monkey/random_run.h"
#include "apps/scenario/scenario_parser.h"
#include "apps/scenario/scenario_runner.h"
#include "apps/scenario/scenario_session.h"
#include "apps/scenario/standard_commands.h"
#include "apps/tensteps/game_scenario_extension.h"
#include "engine/resources/resources.h"
#include "game/core/game_manager.h"

namespace ts {

namespace {

// At most this much game time per run, so that a level hard to end by chance still starts
// over, and its countdown, revive and give-up come round.
constexpr double kSecondsPerRun = 120;

// Mixes both numbers, so the same pair gives the same seed again. A plain sum would make run 1 of
// seed 5 repeat run 0 of seed 6.
std::uint32_t SeedOfRun(std::uint32_t seed, int run) {
    std::seed_seq mixed{seed, static_cast<std::uint32_t>(run)};
    std::uint32_t out = 0;
    mixed.generate(&out, &out + 1);
    return out;
}

// What stands in the way of playing level `number`, if anything: the play scene, just
// started on it, must have that level in its list and have built it.
std::string LevelProblem(int number) {
    // `number` must be at least 1. The order of the tests matters: the upper bound is checked
    // before the list is indexed. With 12 levels, 13 is refused and 12 reads index 11.
    GameManager* host = GameManager::Instance();
    if (!host) return "the play scene has no GameManager";
    const int count = static_cast<int>(host->levelsNames.size());
    if (number > count)
        return "there is no level " + std::to_string(number) + ": the game has levels 1 to " +
               std::to_string(count);
    const std::string& name = host->levelsNames[static_cast<std::size_t>(number - 1)];
    if (!Resources::Exists("Levels/" + name) || !host->levelObj)
        return "level " + std::to_string(number) + " (" + name + ") is not built";
    return {};
}

}  // namespace

int RunMonkey(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (!line.level || !line.arguments.empty()) {
        err << "tensteps monkey: give the level to play with --level N, and no file\n";
        return 2;
    }
    const int number = *line.level;
    ScenarioCommandTable commands = StandardScenarioCommands();
    // Declared before the session that holds a pointer to it, so it is destroyed after the
    // session.
    GameScenarioExtension game;
    game.AddCommands(commands);
    ScenarioOptions options;
    options.assetRoots = line.assetRoots;
    options.dataDir = line.dataDir;
    const std::string prelude = "play level " + std::to_string(number) + "\n";
    std::string launch = "# tensteps monkey --level " + std::to_string(number) + " --seconds " +
                         std::to_string(line.seconds) + " --seed " + std::to_string(line.seed) +
                         "\n";
    try {
        ScenarioSession session(options, {&game});
        game.Attach(session);
        std::ostringstream said;
        // The steps' messages are collected first, so that they can be printed behind this
        // command's own prefix.
        if (RunScenarioSteps(ParseScenario(prelude, "monkey.scn", commands), commands, session,
                             said) != 0) {
            err << "tensteps monkey: " << said.str();
            return 1;
        }
        if (std::string problem = LevelProblem(number); !problem.empty()) {
            err << "tensteps monkey: " << problem << '\n';
            return 1;
        }
        launch += prelude;
        // Measured from the engine's time after the prelude, so the time spent starting the level
        // is not taken from the asked seconds.
        const double end = session.engine().time() + line.seconds;
        int runs = 0;
        int won = 0;
        int lost = 0;
        std::size_t lines = 0;
        while (session.engine().time() < end) {
            const std::uint32_t seed = SeedOfRun(line.seed, runs);
            // The last run is cut to what remains: if the runs use their full time, 300 seconds
            // are split into 120, 120 and 60.
            const double seconds = std::min(kSecondsPerRun, end - session.engine().time());
            RandomRun run = PlayAtRandom(session, commands, prelude, number - 1, seed, seconds);
            // Added before the failure test below, so the printed scenario includes the run that
            // broke.
            launch += "# run " + std::to_string(runs) + ", seed " + std::to_string(seed) + "\n" +
                      run.script;
            // Counts the lines of the runs' own scripts, without the prelude played at the start
            // or the "# run" headings.
            lines +=
                static_cast<std::size_t>(std::count(run.script.begin(), run.script.end(), '\n'));
            if (!run.failure.empty()) {
                out << "monkey: level " << number << ", seed " << line.seed << ", run " << runs
                    << " (seed " << seed << "): " << run.failure << "\n"
                    << "monkey: the scenario below replays the launch up to there "
                       "(tensteps run FILE.scn):\n"
                    << launch << "# broke here: " << run.failure << "\n";
                return 1;
            }
            // Raised only after the failure test, so a failure is reported with the same run
            // number that its seed was made from.
            ++runs;
            won += run.won;
            lost += run.lost;
        }
        out << "monkey: level " << number << ", seed " << line.seed << ": " << runs << " runs ("
            << won << " won, " << lost << " lost), " << lines << " scenario lines, "
            << session.engine().frameCount() << " frames, " << line.seconds
            << " s of game time; every frame kept the invariants\n";
    } catch (const std::exception& e) {
        err << "tensteps monkey: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace ts
