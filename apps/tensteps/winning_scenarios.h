#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/level_completeness.h"

namespace ts {

// Where the scenario that wins level `number` lives in the folder of level scenarios:
// levelNN/win.scn, NN the number with two digits (the folder of the level's other scenarios).
std::filesystem::path WinningScenarioOf(const std::filesystem::path& scenarios, int number);

// Every shipped level needs a scenario that wins it through the player's taps and drags; the
// test suite plays them all. Reported, one message each: a level with no winning scenario
// ("level N has no winning scenario: no DIR/levelNN/win.scn"), one that does not parse as a
// scenario of the game, one that starts the play scene at another level (a copy of another
// level's scenario) or never starts it, and one that never expects the win screen
// (`expect active WinScreen`).
std::vector<std::string> CheckWinningScenarios(const std::vector<ShippedLevel>& levels,
                                               const std::filesystem::path& scenarios);

}  // namespace ts
