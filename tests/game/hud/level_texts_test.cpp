/*
 * Checks the texts a level brings to the HUD: where each one lands, in which language and for how
 * long. A test loads the HUD, then builds a level whose Level_Hints key prefix selects the texts,
 * and reads labels and alpha as game time advances. The order matters, since the level fills
 * labels that must already exist. Timed tests stop shortly before and after a limit, which leaves
 * room for the length of the fade.
 */
#include <gtest/gtest.h>

#include "game/hud/level_hints.h"
#include "game/localization/arabic_shaper.h"
#include "game/localization/localization_manager.h"
#include "hud_scene.h"

namespace ts {
namespace {

const char* const kLevelHints =
    R"({ "name": "Level", "scripts": [ { "type": "Level_Hints",
    "keyPreName": "l5_", "allHints": [ "", "", "" ] } ] })";

class LevelTexts : public HudScene {
  protected:
    float Alpha(const std::string& path) { return Object(path).GetComponent<Text>()->color.a; }
};

TEST_F(LevelTexts, TheLevelsKeysFillTheHudAndTheResultScreens) {
    LoadHud();
    BuildLevel(kLevelHints);
    EXPECT_EQ(Label("/Hud/Top"), "Help the cat down");
    EXPECT_EQ(Label("/Hud/Bottom"), "Tap the ladder first");
    EXPECT_EQ(Label("/Hud/WinScreen/Words"), "The cat is safe");
    EXPECT_EQ(Label("/Hud/LoseScreen/Words"), "The cat fell");
    EXPECT_FLOAT_EQ(Alpha("/Hud/Bottom"), 1);
}

TEST_F(LevelTexts, ArabicTextsAreShapedAndTheResultScreensGetNone) {
    LoadHud(0, "Arabic");
    BuildLevel(kLevelHints);
    EXPECT_EQ(Label("/Hud/Top"), ShapeArabic("ساعد القطة"));
    EXPECT_EQ(Label("/Hud/Bottom"), ShapeArabic("اضغط على السلم"));
    // Guards the checks above: if ShapeArabic returned its input unchanged, they would pass with
    // unshaped text.
    EXPECT_NE(Label("/Hud/Top"), "ساعد القطة");
    EXPECT_EQ(Label("/Hud/WinScreen/Words"), "");
    EXPECT_EQ(Label("/Hud/LoseScreen/Words"), "");
}

TEST_F(LevelTexts, TheLadderLevelShowsNoBottomText) {
    LoadHud();
    BuildLevel(R"({ "name": "Level", "scripts": [ { "type": "Level_Hints",
        "keyPreName": "l10_", "allHints": [ "" ] } ] })");
    EXPECT_EQ(Label("/Hud/Top"), "Build the ladder");
    EXPECT_EQ(Label("/Hud/Bottom"), "");
}

TEST_F(LevelTexts, TheBottomTextFadesAfterFortyFiveSecondsOfUnblockedTime) {
    LoadHud();
    BuildLevel(kLevelHints);
    Run(20);
    Object("/Hud/PausePanel").SetActive(true);
    Run(10);
    Object("/Hud/PausePanel").SetActive(false);
    // Counted time is 20 + 24.5 = 44.5 s, just under 45. With the paused 10 s it would be 54.5 and
    // the text would be gone.
    Run(24.5);
    EXPECT_FLOAT_EQ(Alpha("/Hud/Bottom"), 1) << "the paused 10 s must not count";
    Run(1);
    // At 45.5 s the fade has begun; at 47 s it must be complete.
    EXPECT_LT(Alpha("/Hud/Bottom"), 1);
    Run(1.5);
    EXPECT_FLOAT_EQ(Alpha("/Hud/Bottom"), 0);
}

TEST_F(LevelTexts, ShowingTheTextsAgainStartsTheirTimeOver) {
    LoadHud();
    BuildLevel(kLevelHints);
    Run(40);
    // Restarts the clock at 40 s. Ten seconds later the old clock would read 50 and have faded the
    // text; the new one reads 10, and 47 after the last run.
    Object("/Level").GetComponent<Level_Hints>()->UpdateTopBottomText();
    Run(10);
    EXPECT_FLOAT_EQ(Alpha("/Hud/Bottom"), 1);
    Run(37);
    EXPECT_FLOAT_EQ(Alpha("/Hud/Bottom"), 0);
}

TEST_F(LevelTexts, OnTheSecondLevelTheTipShowsInTheMiddleFirst) {
    // Level numbers are stored from zero, so 1 is the second level.
    LoadHud(1);
    BuildLevel(kLevelHints);
    EXPECT_TRUE(Active("/Hud/Middle"));
    EXPECT_EQ(Label("/Hud/Middle/Text"), "Tap the ladder first");
    EXPECT_FLOAT_EQ(Alpha("/Hud/Middle/Text"), 1);
    EXPECT_FLOAT_EQ(Alpha("/Hud/Bottom"), 0);

    Object("/Hud/HintPanel").SetActive(true);
    Run(3);
    Object("/Hud/HintPanel").SetActive(false);
    // Only 4.5 s count so far, though 7.5 s have passed; one more second takes the count to 5.5
    // and the tip away.
    Run(4.5);
    EXPECT_TRUE(Active("/Hud/Middle")) << "time with the hint panel open must not count";
    Run(1);
    EXPECT_FALSE(Active("/Hud/Middle"));
    EXPECT_FLOAT_EQ(Alpha("/Hud/Bottom"), 1);
    EXPECT_EQ(Label("/Hud/Bottom"), "Tap the ladder first");

    // The bottom text's 45 s begin when the middle tip leaves. Counted from the start of the
    // level, they would be over by now.
    Run(44);
    EXPECT_FLOAT_EQ(Alpha("/Hud/Bottom"), 1);
    Run(3);
    EXPECT_FLOAT_EQ(Alpha("/Hud/Bottom"), 0);
}

TEST_F(LevelTexts, LevelNumbersCountFromOneAndComeFirstInArabic) {
    struct Case {
        const char* language;
        int index;
        std::string text;
    };
    LoadHud();
    for (const Case& c : {Case{"English", 0, "Level 1"}, Case{"English", 36, "Level 37"},
                          Case{"Arabic", 0, "1 " + ShapeArabic("المستوى")}}) {
        LocalizationManager::Instance()->LoadLanguage(c.language);
        Text& label = *Object("/Hud/WinScreen/Level").GetComponent<Text>();
        Ui().CheckLevelText(&label, c.index);
        EXPECT_EQ(label.text, c.text) << c.language << " " << c.index;
    }
}

}  // namespace
}  // namespace ts
