#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ts {

struct GameValidation {
    std::vector<std::string> faults;  // one message per fault, each once
    size_t levels = 0;                // the shipped levels that were checked
};

// What `tensteps validate` checks, with the engine's and the game's types registered:
// every asset on its own (ValidateAssets, with the checks the game adds), every shipped
// level complete (CheckShippedLevels) and, when `levelScenarios` is given, each shipped
// level's winning scenario there (CheckWinningScenarios). A fault two checks both see, such
// as a level template that does not load, is told once.
GameValidation ValidateGame(const std::vector<std::filesystem::path>& roots,
                            const std::optional<std::filesystem::path>& levelScenarios);

}  // namespace ts
