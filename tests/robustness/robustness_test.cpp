#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "game/services/local_remote_config.h"
#include "tests/game/support/game_harness.h"
#include "tests/game/support/shipped_levels.h"
#include "tests/robustness/level_invariants.h"
#include "tests/robustness/random_player.h"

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

class RandomPlay : public ::testing::TestWithParam<LevelToPlay> {};

TEST_P(RandomPlay, EveryFrameKeepsTheLevelsInvariants) {
    const LevelToPlay& level = GetParam();
    GameHarness game(level.inEverySlot ? level.name : "");
    HandOutLevelLength(game.dataDir());
    const double end = game.engine().time() + kSecondsPerLevel;
    int runs = 0;
    int won = 0;
    int lost = 0;
    while (game.engine().time() < end) {
        std::uint32_t seed = SeedOf(level.name, runs);
        SCOPED_TRACE(level.name + " run " + std::to_string(runs) + ", seed " +
                     std::to_string(seed));
        ++runs;
        Prefs::SetInt("Level", level.index);
        Prefs::SetInt("Stage", level.index);
        game.LoadScene("GamePlay");
        LevelInvariants invariants(game, level.index);
        RandomPlayer player(game, seed, [&] {
            game.Frames(1);
            return invariants.AfterFrame();
        });
        const double runEnd = std::min(end, game.engine().time() + kSecondsPerRun);
        while (game.engine().time() < runEnd && player.Act()) {
        }
        player.LetGo();
        // What broke is reported with its frame; the runs after it would only repeat it.
        if (invariants.broken()) return;
        won += invariants.won();
        lost += invariants.lost();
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
        LevelInvariants invariants(game, 0);
        for (const Move& move : path.moves) {
            if (move.to)
                game.Drag(move.from, move.to);
            else
                game.Tap(move.from);
            ASSERT_TRUE(invariants.AfterFrame());
        }
        EXPECT_TRUE(game.AdvanceUntil([&] { return !invariants.AfterFrame(); }, 15));
        EXPECT_FALSE(invariants.broken());
        EXPECT_EQ(invariants.won(), path.wins);
        EXPECT_EQ(invariants.lost(), !path.wins);
    }
}

}  // namespace
}  // namespace ts
