/*
 * Checks how stored progress turns into a level to play and how finishing a level moves it. Tables
 * of cases cover the pure arithmetic: folding a level into the list, bringing both values within
 * it, and advancing them. The LevelTemplates fixture then asks which slots have a template in the
 * test data, first by plain index and then through the "Level" pref, where folding comes first.
 */
#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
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
    // The second number moves only when the level played equals it: {5, 5} gives {6, 6}, while {3,
    // 7} gives {4, 7}. A level above it falls back to it, so {9, 4} gives {4, 4}. Past the end
    // only the first number wraps, so {36, 36} gives {0, 37}.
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

// Stored values from an edited or damaged file once overflowed the progression.
TEST(ProgressTest, ProgressOutsideTheListIsTakenWithinItBeforeItMoves) {
    struct Case {
        const char* what;
        Progress before;
        Progress within;
        Progress after;
    };
    // The level wraps and the stage is clamped to 0..37. INT_MAX leaves 21 when divided by 37, and
    // -3 becomes 34. That 34 is then above stage 0, so completing it gives {0, 0}.
    const Case cases[] = {
        {"both at the largest int", {INT_MAX, INT_MAX}, {21, 37}, {22, 37}},
        {"both negative", {-3, INT_MIN}, {34, 0}, {0, 0}},
        {"a level past the list below the frontier", {50, 37}, {13, 37}, {14, 37}},
        {"already within", {4, 9}, {4, 9}, {5, 9}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithinList(c.before, 37), c.within) << c.what;
        EXPECT_EQ(AfterCompletion(c.before, 37), c.after) << c.what;
    }
}

TEST(ProgressTest, AStoredLevelFoldsIntoTheList) {
    struct Case {
        int stored, levelCount, index;
    };
    // A negative level counts back from the end, so -1 gives 36, where the plain % operator would
    // give -1.
    const Case cases[] = {
        {0, 37, 0}, {36, 37, 36}, {37, 37, 0}, {40, 37, 3}, {-1, 37, 36}, {5, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelIndexIn(c.stored, c.levelCount), c.index) << "stored " << c.stored;
}

// The test data holds the templates of Level_A to Level_D and nothing else.
class LevelTemplates : public ::testing::Test {
  protected:
    void SetUp() override {
        Prefs::OpenInMemory();
        Resources::SetRoots({std::string(TENSTEPS_TEST_DATA) + "/game/core/data"});
    }
    void TearDown() override { Resources::SetRoots(Resources::BuiltInRoots()); }

    const std::vector<std::string> names{"Level_A", "Gone", "", "Level_D"};
};

TEST_F(LevelTemplates, ASlotHasOneOnlyWhenItsTemplateIsAmongTheResources) {
    struct Case {
        int index;
        bool has;
    };
    // An index is not folded here: -1 and 4 lie outside the four slots and have no template.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{3, true},
                         Case{-1, false}, Case{4, false}})
        EXPECT_EQ(HasLevelTemplate(names, c.index), c.has) << "slot " << c.index;
    EXPECT_FALSE(HasLevelTemplate({}, 0));
}

TEST_F(LevelTemplates, TheStoredLevelIsFoldedAsThePlaySceneFoldsIt) {
    struct Case {
        int stored;
        bool has;
    };
    // With four names, 4 folds to slot 0, 5 to slot 1 and -1 to slot 3.
    for (const Case c :
         {Case{0, true}, Case{1, false}, Case{4, true}, Case{5, false}, Case{-1, true}}) {
        Prefs::SetInt("Level", c.stored);
        EXPECT_EQ(StoredLevelHasTemplate(names), c.has) << "stored " << c.stored;
    }
    // The loop leaves -1 stored, so the key must go before the default can be seen.
    Prefs::DeleteKey("Level");
    EXPECT_TRUE(StoredLevelHasTemplate(names)) << "an absent Level is the first slot";
    EXPECT_FALSE(StoredLevelHasTemplate({}));
}

}  // namespace
}  // namespace ts
