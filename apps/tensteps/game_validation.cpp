/*
 * Runs the asset, level and optional scenario checks in turn and merges their messages into one
 * list without repeats. The three merges share one set of messages already told, so a repeated
 * fault keeps the place where it was first reported.
 */
#include "apps/tensteps/game_validation.h"

#include <set>

#include "apps/tensteps/winning_scenarios.h"
#include "engine/core/engine.h"
#include "engine/resources/validator.h"
#include "game/core/level_completeness.h"

namespace ts {

namespace {

void AddNew(std::vector<std::string> found, std::set<std::string>& seen,
            std::vector<std::string>& into) {
    // insert copies the text into the set before the move empties `fault`, so `seen` keeps the
    // whole message.
    for (std::string& fault : found)
        if (seen.insert(fault).second) into.push_back(std::move(fault));
}

}  // namespace

GameValidation ValidateGame(const std::vector<std::filesystem::path>& roots,
                            const std::optional<std::filesystem::path>& levelScenarios) {
    GameValidation result;
    std::set<std::string> seen;
    AddNew(ValidateAssets(roots), seen, result.faults);
    Engine scratch;
    std::vector<ShippedLevel> levels = ShippedLevels(scratch);
    result.levels = levels.size();
    AddNew(CheckShippedLevels(scratch, levels), seen, result.faults);
    if (levelScenarios) AddNew(CheckWinningScenarios(levels, *levelScenarios), seen, result.faults);
    return result;
}

}  // namespace ts
