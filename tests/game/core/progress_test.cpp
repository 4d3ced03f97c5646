#include <gtest/gtest.h>

#include "game/core/progress.h"

namespace ts {
namespace {

TEST(ProgressTest, CompletingALevelMovesLevelAndStageAsTheFrontierRuleSays) {
    struct Case {
        const char* what;
        Progress before;
        int levelCount;
        Progress after;
    };
    const Case cases[] = {
        {"the first level on a fresh store", {0, 0}, 37, {1, 1}},
        {"the frontier level", {5, 5}, 37, {6, 6}},
        {"a replay below the frontier", {3, 7}, 37, {4, 7}},
        {"a replay of the level just below the frontier", {6, 7}, 37, {7, 7}},
        {"a level unlocked above the frontier", {9, 4}, 37, {4, 4}},
        {"the last level at the frontier: Level wraps, Stage does not", {36, 36}, 37, {0, 37}},
        {"the last level replayed after finishing all", {36, 37}, 37, {0, 37}},
        {"a replay after finishing all", {10, 37}, 37, {11, 37}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfterCompletion(c.before, c.levelCount), c.after) << c.what;
}

TEST(ProgressTest, AStoredLevelFoldsIntoTheList) {
    struct Case {
        int stored, levelCount, index;
    };
    const Case cases[] = {
        {0, 37, 0}, {36, 37, 36}, {37, 37, 0}, {40, 37, 3}, {-1, 37, 36}, {5, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelIndexIn(c.stored, c.levelCount), c.index) << "stored " << c.stored;
}

}  // namespace
}  // namespace ts
