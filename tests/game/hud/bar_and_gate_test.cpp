/*
 * Checks the HUD's step bar and the gate that refuses game input while a panel is open. The
 * fixture loads the HUD before each test; tests then call the UI manager and read back fill, label
 * text and the gate's answer, with no frames run in between.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "hud_scene.h"

namespace ts {
namespace {

class BarAndGate : public HudScene {
  protected:
    void SetUp() override {
        HudScene::SetUp();
        LoadHud();
    }
    float Fill() { return Object("/Hud/Bar/Fill").GetComponent<Image>()->fillAmount; }
};

TEST_F(BarAndGate, ShowingTheBarAtTheStartShowsNoStepsDone) {
    ASSERT_FALSE(Active("/Hud/Bar"));
    Ui().ShowBarWithSteps(0, 10);
    EXPECT_TRUE(Active("/Hud/Bar"));
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_EQ(Label("/Hud/Bar/Label"), "00 / 10");
}

TEST_F(BarAndGate, EachStepMovesFillAndLabel) {
    struct Case {
        int current;
        int total;
        float fill;
        const char* text;
    };
    Ui().ShowBarWithSteps(0, 10);
    // Rows run in order on one bar, and the total changes along the way. Fill and label must
    // therefore come from the arguments of the latest call: 7 of 13 follows 10 of 10 and lowers
    // the fill again.
    for (Case c : {Case{1, 10, 0.1f, "01 / 10"},
                   {3, 10, 0.3f, "03 / 10"},
                   {10, 10, 1.0f, "10 / 10"},
                   {7, 13, 7.0f / 13, "07 / 13"},
                   // One level counts on past its goal after the win: the bar stays full.
                   {12, 10, 1.0f, "12 / 10"}}) {
        Ui().UpdateBar(c.current, c.total);
        EXPECT_FLOAT_EQ(Fill(), c.fill) << c.text;
        EXPECT_EQ(Label("/Hud/Bar/Label"), c.text);
    }
}

TEST_F(BarAndGate, AGoalOfNoStepsLeavesTheBarEmpty) {
    // Zero of zero must give a fill of 0, not the NaN of a plain floating-point division.
    Ui().UpdateBar(0, 0);
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_EQ(Label("/Hud/Bar/Label"), "00 / 00");
}

TEST_F(BarAndGate, InputIsRefusedExactlyWhileABlockingPanelIsActiveInTheHierarchy) {
    struct Case {
        const char* opened;  // made active itself
        bool allowed;
    };
    for (Case c : {Case{"/Hud/PausePanel", false},
                   {"/Hud/HintPanel", false},
                   {"/Hud/AnswersPanel", false},
                   {"/Hud/RevivePanel", false},
                   // Active itself, but its parent is closed: nothing is on screen.
                   {"/Hud/Menu/LanguagePanel", true},
                   // Not in the list.
                   {"/Hud/WinScreen", true}}) {
        // The gate must be open before each row, which depends on the row before having put its
        // panel back.
        ASSERT_TRUE(Ui().DetectInput());
        SceneObject& panel = Object(c.opened);
        bool wasActive = panel.activeSelf();
        panel.SetActive(true);
        EXPECT_EQ(Ui().DetectInput(), c.allowed) << c.opened;
        // The earlier state is restored rather than false, because LanguagePanel starts out active
        // itself. The check after the loop relies on that.
        panel.SetActive(wasActive);
    }
    ASSERT_TRUE(Object("/Hud/Menu/LanguagePanel").activeSelf());
    // Opening the parent is enough to block input, as the language panel then becomes active in
    // the hierarchy.
    Object("/Hud/Menu").SetActive(true);
    EXPECT_FALSE(Ui().DetectInput());
    Object("/Hud/Menu").SetActive(false);
    EXPECT_TRUE(Ui().DetectInput());
}

TEST_F(BarAndGate, AnEmptyOrStaleListBlocksNothing) {
    // The panel stays open through both halves, so input is allowed first because the list is
    // empty and then because its one entry has been destroyed.
    Object("/Hud/PausePanel").SetActive(true);
    Ui().panelToBlockInput.clear();
    EXPECT_TRUE(Ui().DetectInput());
    Ui().panelToBlockInput = {Ref<SceneObject>(&Object("/Hud/PausePanel"))};
    engine().Destroy(Object("/Hud/PausePanel"));
    EXPECT_TRUE(Ui().DetectInput());
}

}  // namespace
}  // namespace ts
