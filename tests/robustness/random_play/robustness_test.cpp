#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/monkey/level_invariants.h"
#include "apps/monkey/random_run.h"
#include "apps/scenario/scenario_parser.h"
#include "apps/scenario/scenario_runner.h"
#include "apps/scenario/standard_commands.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "game/services/local_remote_config.h"
#include "tests/game/support/game_harness.h"
#include "tests/game/support/shipped_levels.h"

// Every level the game ships, and the test level, played at random for simulated minutes
// while what must always hold of a level, its HUD and the player's progress is checked
// after every frame. Each level is one launch of the game: runs of random play follow one
// another, each a fresh start of the play scene on that level, until the level's time is
// used up. The seed of a run is printed with any failure; a level's runs replay exactly.
namespace ts {
namespace {

// Game time of random play per level, and at most per run, so that a level without a
// failure of its own (or one that is hard to fail by chance) still starts over a few
// times and reaches the countdown's end.
constexpr double kSecondsPerLevel = 90;
constexpr double kSecondsPerRun = 35;
// The level length the remote configuration hands out once fetched (a few seconds into
// the launch), so that later runs see the countdown run out, the revive and the give-up.
constexpr int kRemoteLevelSeconds = 20;

struct LevelToPlay {
    std::string name;
    int index;                 // the value of "Level" and "Stage" it is played at
    bool inEverySlot = false;  // the test level stands in every slot of the level list
};

// The test level, then every shipped level whose template is made.
std::vector<LevelToPlay> LevelsToPlay() {
    std::vector<LevelToPlay> levels{{GameHarness::kTestLevel, 0, true}};
    std::vector<std::string> names = ShippedLevelNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (Resources::Exists("Levels/" + names[i]))
            levels.push_back({names[i], static_cast<int>(i)});
    return levels;
}

// FNV-1a, so that a level keeps its seeds whatever levels come and go around it.
std::uint32_t SeedOf(const std::string& level, int run) {
    std::uint32_t hash = 2166136261u;
    for (char c : level + "#" + std::to_string(run)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

void HandOutLevelLength(const std::filesystem::path& dataDir) {
    std::ofstream(dataDir / LocalRemoteConfig::kFileName)
        << "{ \"leveltimer\": " << kRemoteLevelSeconds << " }\n";
}

void PrintTo(const LevelToPlay& level, std::ostream* out) {
    *out << level.name << " as level index " << level.index;
}

// The commands `tensteps run` knows: the standard ones and the game's.
ScenarioCommandTable GameCommands() {
    ScenarioCommandTable commands = StandardScenarioCommands();
    GameScenarioExtension().AddCommands(commands);
    return commands;
}

std::string PlayLevelLine(int index) {
    return "play level " + std::to_string(index + 1) + "\n";
}

class RandomPlay : public ::testing::TestWithParam<LevelToPlay> {};

TEST_P(RandomPlay, EveryFrameKeepsTheLevelsInvariants) {
    const LevelToPlay& level = GetParam();
    GameHarness game(level.inEverySlot ? level.name : "");
    HandOutLevelLength(game.dataDir());
    const ScenarioCommandTable commands = GameCommands();
    const double end = game.engine().time() + kSecondsPerLevel;
    int runs = 0;
    int won = 0;
    int lost = 0;
    while (game.engine().time() < end) {
        std::uint32_t seed = SeedOf(level.name, runs);
        ++runs;
        const double runSeconds = std::min(end - game.engine().time(), kSecondsPerRun);
        RandomRun run = PlayAtRandom(game.session(), commands, PlayLevelLine(level.index),
                                     level.index, seed, runSeconds);
        // What broke is reported with its frame; the runs after it would only repeat it.
        if (!run.failure.empty()) {
            ADD_FAILURE() << level.name << " run " << runs - 1 << ", seed " << seed << ": "
                          << run.failure << "\nthe run's lines:\n"
                          << run.script;
            return;
        }
        won += run.won;
        lost += run.lost;
    }
    std::cout << level.name << ": " << runs << " runs, " << won << " won, " << lost << " lost, "
              << runs - won - lost << " out of time\n";
}

std::string TestName(const ::testing::TestParamInfo<LevelToPlay>& info) {
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlay, ::testing::ValuesIn(LevelsToPlay()), TestName);

// Random play seldom wins a level, so the watch itself is held to a known win and a known
// failure of the test level: both must pass every check and end the run on their screen.
TEST(LevelInvariantsWatch, AWinAndATrapPassEveryCheckAndEndTheRun) {
    struct Move {
        const char* from;
        const char* to;  // null: a tap on `from`
    };
    struct Path {
        const char* name;
        std::vector<Move> moves;
        bool wins;
    };
    const Path paths[] = {
        {"win",
         {{"Lamp", nullptr}, {"Window", nullptr}, {"Key", "Door"}, {"Apple", "Basket"}},
         true},
        {"trap", {{"Bomb", nullptr}}, false},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        GameHarness game;
        Prefs::SetInt("Level", 0);
        Prefs::SetInt("Stage", 0);
        game.LoadScene("GamePlay");
        LevelInvariants invariants(game.session(), 0);
        for (const Move& move : path.moves) {
            if (move.to)
                game.Drag(move.from, move.to);
            else
                game.Tap(move.from);
            ASSERT_TRUE(invariants.AfterFrame()) << invariants.failure();
        }
        EXPECT_TRUE(game.AdvanceUntil([&] { return !invariants.AfterFrame(); }, 20));
        EXPECT_EQ(invariants.failure(), "");
        EXPECT_EQ(invariants.won(), path.wins);
        EXPECT_EQ(invariants.lost(), !path.wins);
    }
}

// A run's lines replay it exactly: `tensteps run` on them ends where the run ended, frame
// for frame, whatever the run did.
TEST(RandomRunScript, ReplaysTheRunExactly) {
    const ScenarioCommandTable commands = GameCommands();
    RandomRun run;
    std::uint64_t frames = 0;
    std::vector<std::string> events;
    {
        GameHarness game;
        run = PlayAtRandom(game.session(), commands, PlayLevelLine(0), 0, 7, 30);
        ASSERT_EQ(run.failure, "");
        frames = game.engine().frameCount();
        events = game.Events();
    }
    // One launch at a time, as the services the game keeps across scenes are the process's.
    GameHarness replay;
    std::ostringstream out;
    ASSERT_EQ(RunScenarioSteps(ParseScenario(run.script, "replay.scn", commands), commands,
                               replay.session(), out),
              0)
        << out.str();
    EXPECT_EQ(replay.engine().frameCount(), frames);
    EXPECT_EQ(replay.Events(), events);
    EXPECT_GT(std::count(run.script.begin(), run.script.end(), '\n'), 20);
}

// A fault the watch exists for, made on purpose: the test level failed once its win has
// begun, as the failure shapes of the level kit refuse to. The watch must name it.
TEST(LevelInvariantsWatch, AFailureAfterTheWinBreaksTheRun) {
    GameHarness game;
    Prefs::SetInt("Level", 0);
    Prefs::SetInt("Stage", 0);
    game.LoadScene("GamePlay");
    LevelInvariants invariants(game.session(), 0);
    for (const char* tap : {"Lamp", "Window"}) game.Tap(tap);
    game.Drag("Key", "Door");
    game.Drag("Apple", "Basket");
    ASSERT_TRUE(invariants.AfterFrame()) << invariants.failure();
    Log::Info("Level_Fail");
    EXPECT_FALSE(invariants.AfterFrame());
    EXPECT_NE(invariants.failure().find("\"Level_Fail\" was logged after \"Level_Complete\""),
              std::string::npos)
        << invariants.failure();
}

}  // namespace
}  // namespace ts
