#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/core/progress.h"
#include "game/menu/level_selection.h"
#include "menu_scene.h"
#include "tests/game/support/label_keys.h"
#include "tests/game/support/shipped_levels.h"

// The shipped grid while only some of its levels are built: which ones are is read from the
// templates the assets hold, so these tests follow as levels are added.
namespace ts {
namespace {

constexpr const char* kNotice = "/HUD/LevelSelectionScreen/ComingSoonNotice";

class ComingSoon : public MenuScene {
  protected:
    ComingSoon() : MenuScene("") {}

    // `grid` with every button of a level not built yet shown as coming soon.
    static std::string Built(std::string grid) {
        for (int i = 0; i < kLevels; ++i)
            if (!HasLevelTemplate(ShippedLevelNames(), i)) grid[static_cast<size_t>(i)] = 'C';
        return grid;
    }
    // The first slot whose level is not built yet; every test here needs one.
    static int FirstNotBuilt() {
        const std::vector<std::string> names = ShippedLevelNames();
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            if (!HasLevelTemplate(names, i)) return i;
        return -1;
    }
    void SetUp() override {
        if (FirstNotBuilt() < 0) GTEST_SKIP() << "every level is built";
    }
};

TEST_F(ComingSoon, TheGridKnowsThePlaySceneLevelsSlotForSlot) {
    LoadMenu();
    const LevelSelection& selection = *LevelSelection::Instance();
    EXPECT_EQ(selection.levelsNames, ShippedLevelNames());
    EXPECT_EQ(selection.allLevelBtns.size(), selection.levelsNames.size());
}

TEST_F(ComingSoon, ALevelNotBuiltIsComingSoonWhateverTheProgressSays) {
    struct Case {
        const char* name;
        std::map<std::string, int> prefs;
        std::string grid;  // before the levels not built are marked
    };
    const int soon = FirstNotBuilt();
    std::string unlockedBySoonsVideo = ByStage(0);
    unlockedBySoonsVideo[static_cast<size_t>(soon)] = '.';
    const Case cases[] = {
        {"fresh store", {}, ByStage(0)},
        {"its own video key", {{"Level_" + std::to_string(soon + 1), 1}}, unlockedBySoonsVideo},
        {"every level for 24 hours", {{"ADFree24", 100}}, std::string(kLevels, '.')},
        {"completed in a later version", {{"Stage", 37}}, ByStage(37)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        for (const auto& [key, value] : c.prefs) Prefs::SetInt(key, value);
        LoadMenu();
        EXPECT_EQ(Grid(), Built(c.grid));
        game.Advance(0.2);  // the numbers are written a moment after the grid opens
        EXPECT_EQ(game.TextOf(ButtonPath(soon) + "/Number"), "Level " + std::to_string(soon + 1));
    }
}

TEST_F(ComingSoon, ATapOnALevelComingSoonOffersNothingAndOnlySaysSo) {
    Prefs::SetInt("ADFree24", 100);
    Prefs::SetInt("Stage", FirstNotBuilt());
    LoadMenuAndSettle();
    EXPECT_FALSE(game.IsActive(kNotice));
    const std::vector<std::string> eventsBefore = game.Events();
    ClickLevel(FirstNotBuilt());
    game.Frames(1);
    EXPECT_EQ(game.engine().activeScene().name, "Level Selection");
    EXPECT_FALSE(game.IsActive(kUnlockLevelPanel));
    EXPECT_TRUE(game.IsActive(kNotice));
    EXPECT_FALSE(Prefs::HasKey("Level"));
    EXPECT_EQ(game.Events(), eventsBefore);

    // A second tap starts the message over: it stays its full time from then.
    game.Advance(2);
    ClickLevel(FirstNotBuilt());
    game.Advance(2.5);
    EXPECT_TRUE(game.IsActive(kNotice));
    game.Advance(0.6);
    EXPECT_FALSE(game.IsActive(kNotice));
}

TEST_F(ComingSoon, TheGridSaysMoreAreComingWhenTheLevelToPlayNextIsNotBuilt) {
    struct Case {
        int level;
        bool notice;
    };
    for (const Case c : {Case{0, false}, Case{FirstNotBuilt() - 1, false},
                         Case{FirstNotBuilt(), true}, Case{FirstNotBuilt() + kLevels, true}}) {
        SCOPED_TRACE(c.level);
        Prefs::SetInt("Level", c.level);
        LoadMenu();
        EXPECT_EQ(game.IsActive(kNotice), c.notice);
        EXPECT_EQ(Prefs::GetInt("Level"), c.level) << "the grid leaves the progress alone";
    }
}

// A key a table lacks shows the player the key itself.
TEST_F(ComingSoon, EveryLabelKeyOfTheGridIsInEveryLanguageTable) {
    LoadMenu();
    EXPECT_THAT(LabelKeysMissingFromTables(game.engine()), ::testing::IsEmpty());
}

}  // namespace
}  // namespace ts
