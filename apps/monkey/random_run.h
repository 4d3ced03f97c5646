#pragma once

#include <cstdint>
#include <string>

namespace ts {

class ScenarioCommandTable;
class ScenarioSession;

// How one run of random play on a level ended.
struct RandomRun {
    bool won = false;
    bool lost = false;
    std::string failure;  // what broke, with its frame and game time; empty when nothing did
    std::string script;   // the scenario lines of the run, the prelude first
    double seconds = 0;   // game time the run took
};

// One run of random play on the level that `prelude` (scenario lines, "play level 3") starts
// in the play scene, played as level `levelIndex`: the RandomPlayer of `seed` acts while
// LevelInvariants checks every frame, until a result screen has been open a while,
// something broke, or `seconds` of game time have passed. An exception out of the game
// counts as what broke.
RandomRun PlayAtRandom(ScenarioSession& session, const ScenarioCommandTable& commands,
                       const std::string& prelude, int levelIndex, std::uint32_t seed,
                       double seconds);

}  // namespace ts
