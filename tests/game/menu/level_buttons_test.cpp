/*
 * Plays the level selection screen through the game harness and checks what its buttons show and
 * do for a given stored progress. Tests write the preferences first and then load the menu, which
 * sets its buttons from them. The grid is compared as a string with one character per button, and
 * taps lead to the unlock panel or to the play scene. Buttons, the "Level" preference and the
 * event names count from 0, while shown numbers, the "Level_10" style of key and the story keys
 * count from 1.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/text.h"
#include "engine/ui/image.h"
#include "game/localization/arabic_shaper.h"
#include "game/localization/localization_manager.h"
#include "menu_scene.h"
#include "platform/headless/headless_runner.h"
#include "tests/game/support/test_level_moves.h"

namespace ts {
namespace {

using LevelButtons = MenuScene;

// Takes the grid by value, so a shared one such as stage5 stays as it is. The index counts from 0
// and must lie inside the string; 't' is a ticked button and '.' one that can be played.
std::string With(std::string grid, size_t index, char state) {
    grid[index] = state;
    return grid;
}

TEST_F(LevelButtons, ShowLockTickOrNeitherFromTheStoredProgress) {
    struct Case {
        const char* name;
        std::map<std::string, int> prefs;
        std::string grid;
    };
    const std::string stage5 = ByStage(5);
    // Button 9 has the unlock key "Level_10" and the completion key "lvl_9_completed". With Stage
    // 5, buttons 0 to 4 are ticked; the 24-hour row adds 32 playable ones, 37 in all, and ticks
    // button 20 because a completion counts once the level is unlocked.
    const Case cases[] = {
        {"fresh store", {}, ByStage(0)},
        {"Stage 5", {{"Stage", 5}}, stage5},
        {"button 9 unlocked by a video", {{"Stage", 5}, {"Level_10", 1}}, With(stage5, 9, '.')},
        {"and won since",
         {{"Stage", 5}, {"Level_10", 1}, {"lvl_9_completed", 1}},
         With(stage5, 9, 't')},
        {"a completion alone unlocks nothing", {{"Stage", 5}, {"lvl_9_completed", 1}}, stage5},
        {"only 1 counts as unlocked by a video", {{"Stage", 5}, {"Level_10", 2}}, stage5},
        {"every level for 24 hours",
         {{"Stage", 5}, {"ADFree24", 100}, {"lvl_20_completed", 1}},
         With("ttttt" + std::string(32, '.'), 20, 't')},
        {"only 100 unlocks every level", {{"Stage", 5}, {"ADFree24", 1}}, stage5},
        {"every level completed", {{"Stage", 37}}, ByStage(37)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        for (const auto& [key, value] : c.prefs) Prefs::SetInt(key, value);
        LoadMenu();
        EXPECT_EQ(Grid(), c.grid);
    }
}

TEST_F(LevelButtons, EachShowsItsOwnPictureAndNumberFromItsPlaceInTheGrid) {
    LoadMenuAndSettle();
    for (int i = 0; i < kLevels; ++i) {
        SCOPED_TRACE(i);
        Level_Button& button = LevelButton(i);
        EXPECT_EQ(button.levelNumber, i);
        ASSERT_EQ(button.allIcons.size(), static_cast<size_t>(kLevels));
        EXPECT_EQ(button.icon->sprite, button.allIcons[static_cast<size_t>(i)]);
        EXPECT_EQ(button.levelNumberText->text, "Level " + std::to_string(i + 1));
    }
    // Every level has a picture of its own.
    std::vector<std::string> pictures;
    for (const Sprite& icon : LevelButton(0).allIcons) pictures.push_back(icon.emoji);
    // std::unique compares neighbours, so equal pictures have to be sorted together first; it
    // returns the end when no two are equal.
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(std::unique(pictures.begin(), pictures.end()), pictures.end());
}

TEST_F(LevelButtons, NumberFollowsTheLanguageWithTheNumberFirstInArabic) {
    LoadMenu();
    struct Case {
        const char* language;
        bool numberFirst;
    };
    for (const Case c : {Case{"English", false}, Case{"French", false}, Case{"Arabic", true}}) {
        SCOPED_TRACE(c.language);
        LocalizationManager& localization = *LocalizationManager::Instance();
        localization.LoadLanguage(c.language);
        std::string word = localization.GetLocalizedValue("level");
        // A missing key comes back as itself, so "level" in lower case would mean that the table
        // lacks the word.
        ASSERT_NE(word, "level") << "the table has the word";
        // Writes the number again in the language just loaded: button 11 gives "Level 12" in
        // English and "Niveau 12" in French, and in Arabic "12" comes before the shaped word.
        LevelButton(11).CheckLevelText();
        EXPECT_EQ(LevelButton(11).levelNumberText->text,
                  c.numberFirst ? "12 " + ShapeArabic(word) : word + " 12");
    }
}

// The grid pops in from the scene data's smaller scale: the first eight buttons one after
// the other, the rest all at once after them.
TEST_F(LevelButtons, FirstEightPopInOneByOneThenTheRestAtOnce) {
    constexpr double kFrame = HeadlessRunner::kFrameTime;
    LoadMenu();
    const double start = game.engine().time();
    const float startScale = LevelButton(0).transform().localScale().x;
    ASSERT_LT(startScale, 1.0f) << "the scene gives the buttons a smaller start scale";
    // -1 means not seen growing yet. The loop below steps single frames, so each recorded time
    // belongs to the first frame in which the button was larger than at the start.
    std::vector<double> grows(kLevels, -1);
    while (game.engine().time() - start < 3) {
        game.Frames(1);
        for (int i = 0; i < kLevels; ++i)
            if (grows[i] < 0 && LevelButton(i).transform().localScale().x > startScale)
                grows[i] = game.engine().time() - start;
    }
    for (int i = 0; i < kLevels; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(LevelButton(i).transform().localScale(), Vec3::One());
        ASSERT_GE(grows[i], 0);
    }
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Button 0 is due at 0.71 s and button 7 at 0.71 + 1.05 = 1.76 s. Each time may be off by
        // three frames, but the gap to the button before is held to one and a half.
        EXPECT_NEAR(grows[i], 0.71 + 0.15 * i, 3 * kFrame);
        if (i > 0) {
            EXPECT_NEAR(grows[i] - grows[i - 1], 0.15, 1.5 * kFrame);
        }
    }
    // Exact equality works because the buttons from 8 on grow in the same frame, due at 0.71 + 1.2
    // = 1.91 s.
    for (int i = 9; i < kLevels; ++i) EXPECT_EQ(grows[i], grows[8]) << i;
    EXPECT_NEAR(grows[8], 0.71 + 0.15 * 8, 3 * kFrame);
}

TEST_F(LevelButtons, APlayableLevelIsPlayedAndALockedOneOpensItsUnlockPanel) {
    // Stage 2 leaves button 5 locked and button 1 already won, so the second tap replays a level.
    Prefs::SetInt("Stage", 2);
    LoadMenuAndSettle();
    ClickLevel(5);
    game.Frames(1);
    EXPECT_EQ(game.engine().activeScene().name, "Level Selection");
    EXPECT_TRUE(game.IsActive(kUnlockLevelPanel));
    EXPECT_FALSE(Prefs::HasKey("Level"));

    game.Click(std::string(kUnlockLevelPanel) + "/Card/CloseButton");
    EXPECT_FALSE(game.IsActive(kUnlockLevelPanel));
    ClickLevel(1);
    game.Frames(1);
    EXPECT_EQ(game.engine().activeScene().name, "GamePlay");
    EXPECT_EQ(Prefs::GetInt("Level", -1), 1);
    EXPECT_EQ(Count(game.Events(), "lvl_1_start"), 1);
}

TEST_F(LevelButtons, TheUnlockPanelShowsThePictureNumberAndStoryOfTheLevelTapped) {
    LoadMenuAndSettle();
    const std::string card = std::string(kUnlockLevelPanel) + "/Card";
    // The levels go up and then down, so an info left active by an earlier tap would show in
    // either direction.
    for (int level : {5, 14, 7}) {
        SCOPED_TRACE(level);
        ClickLevel(level);
        ASSERT_TRUE(game.IsActive(kUnlockLevelPanel));
        EXPECT_EQ(game.Get<Image>(card + "/Icon").sprite, LevelButton(level).icon->sprite);
        EXPECT_EQ(game.TextOf(card + "/LevelNumberText"), "Level " + std::to_string(level + 1));
        for (int i = 0; i < kLevels; ++i) {
            const std::string info = card + "/Infos/Info_" + std::to_string(i + 1);
            EXPECT_EQ(game.IsActive(info), i == level) << info;
        }
        const std::string story = game.TextOf(card + "/Infos/Info_" + std::to_string(level + 1));
        EXPECT_EQ(story, LocalizationManager::Instance()->GetLocalizedValue(
                             "menu_level_" + std::to_string(level + 1) + "_info"));
        // rfind at position 0 gives 0 when the text starts with "menu_". The comparison above
        // would also hold for a missing story, since both sides would then be the key.
        EXPECT_NE(story.rfind("menu_", 0), 0u) << "every level has its story in the table";
        game.Click(card + "/CloseButton");
    }
}

TEST_F(LevelButtons, EveryLevelHasAStoryInEveryLanguage) {
    LoadMenu();
    for (const char* language : {"English", "Arabic", "Spanish", "French", "German", "Portuguese",
                                 "Turkish", "Russian", "Indonesian"}) {
        SCOPED_TRACE(language);
        LocalizationManager& localization = *LocalizationManager::Instance();
        localization.LoadLanguage(language);
        for (int i = 1; i <= kLevels; ++i) {
            const std::string key = "menu_level_" + std::to_string(i) + "_info";
            EXPECT_NE(localization.GetLocalizedValue(key), key);
        }
    }
}

// Button 9 is above the stage: unlocked by a video it plays at once, and winning it ticks it
// while the stage, the frontier of play, stays where it was.
class UnlockByVideo : public MenuScene {
  protected:
    UnlockByVideo() : MenuScene(GameHarness::kTestLevel) {}

    void OpenUnlockPanelOfButton9() {
        // With Stage 5 the next level to play is button 5, so button 9 is still locked and its tap
        // opens the panel.
        Prefs::SetInt("Stage", 5);
        LoadMenuAndSettle();
        ClickLevel(9);
        ASSERT_TRUE(game.IsActive(kUnlockLevelPanel));
    }
    void ClickVideo() {
        game.Click(std::string(kUnlockLevelPanel) + "/Card/VideoButton");
        game.Frames(1);
    }
};

TEST_F(UnlockByVideo, UnlocksTheLevelForGoodAndTicksItOnceWon) {
    OpenUnlockPanelOfButton9();
    ClickVideo();
    EXPECT_FALSE(game.IsActive(kUnlockLevelPanel));
    EXPECT_EQ(Grid(), With(ByStage(5), 9, '.'));
    EXPECT_EQ(Prefs::GetInt("Level_10"), 1);
    EXPECT_EQ(Count(game.Events(), "lvl_9_unlock_reward"), 1);
    EXPECT_EQ(Count(game.ClipsStarted(), "Bonus"), 1);

    ClickLevel(9);
    game.Frames(1);
    ASSERT_EQ(game.engine().activeScene().name, "GamePlay");
    EXPECT_EQ(Prefs::GetInt("Level"), 9);
    PlayAllSteps(game);
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.IsActive("/HUD/WinScreen"); }, 5));
    game.Click("/HUD/WinScreen/Card/WinHomeButton");
    game.Frames(1);
    ASSERT_EQ(game.engine().activeScene().name, "Level Selection");
    EXPECT_EQ(Grid(), With(ByStage(5), 9, 't'));
    EXPECT_EQ(Prefs::GetInt("Stage"), 5);
    EXPECT_EQ(Prefs::GetInt("Level"), 5) << "the next play returns to the frontier";
}

TEST_F(UnlockByVideo, AVideoNotWatchedToItsEndLeavesTheLevelLockedAndThePanelOpen) {
    OpenUnlockPanelOfButton9();
    for (AdOutcome outcome : {AdOutcome::Close, AdOutcome::Fail}) {
        // Set before each click. The panel stays open after a closed or failed video, so the
        // second round clicks the same button without reopening it.
        game.session().SetNextAdOutcome(outcome);
        ClickVideo();
        EXPECT_TRUE(game.IsActive(kUnlockLevelPanel));
        EXPECT_EQ(Grid(), ByStage(5));
        EXPECT_FALSE(Prefs::HasKey("Level_10"));
        EXPECT_EQ(Count(game.Events(), "lvl_9_unlock_reward"), 0);
    }
}

}  // namespace
}  // namespace ts
