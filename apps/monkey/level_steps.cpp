/*
 * Reads a level's count and goal from the fields its own class keeps, testing for the two special
 * levels by dynamic_cast before falling back to the base class.
 */
#include "apps/monkey/level_steps.h"

#include "game/levels/level01/level_1.h"
#include "game/levels/level02/level_2.h"

namespace ts {

LevelSteps StepsOf(const LevelScript& level) {
    if (const auto* rope = dynamic_cast<const Level_1*>(&level))
        return {rope->ropeNumber, rope->totalRopeNumber};
    if (const auto* blows = dynamic_cast<const Level_2*>(&level))
        return {blows->blowSteps, blows->totalBlowSteps};
    return {level.totalSteps, level.maxTotalSteps};
}

}  // namespace ts
