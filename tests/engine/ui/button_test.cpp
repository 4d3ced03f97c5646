/*
 * Drives a button with simulated presses, moves and releases, and checks when it reports a click
 * and when it looks pressed. The fixture puts a 200 x 200 image with a button at the centre of a
 * canvas and counts clicks through a listener. The tests steer the pointer in canvas units
 * measured from the screen's centre, then read the count, pressed() and the drawn items. The last
 * one sets a button inside a scroll view, where a drag has to win over the click.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

class ButtonTest : public UiScene {
  protected:
    ButtonTest() {
        Canvas& hud = AddCanvas("HUD", 0);
        Image& image = AddImage("Hint button", hud, {.size = {200, 200}});
        button = &image.object().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        Frames(1);
    }

    Button* button = nullptr;
    int clicks = 0;
};

// The image spans -100 to 100 on both axes, so the first point lies over it and the second well
// outside.
constexpr Vec2 kOn{50, 50};
constexpr Vec2 kOff{400, 400};

struct ClickCase {
    const char* name;
    std::vector<Vec2> path;  // pressed at the first point, released at the last
    bool interactable;
    int clicks;
};

class ButtonClicks : public ButtonTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, OnlyOnPressAndReleaseOverIt) {
    const ClickCase& c = GetParam();
    button->interactable = c.interactable;
    PressAt(c.path.front());
    // A path of one point skips this loop, so the press and the release happen on the same spot.
    for (size_t i = 1; i < c.path.size(); ++i) MoveTo(c.path[i]);
    Release();
    EXPECT_EQ(clicks, c.clicks);
}

// The two ends of the path decide: leaving the button midway and coming back still clicks.
INSTANTIATE_TEST_SUITE_P(Paths, ButtonClicks,
                         testing::Values(ClickCase{"Tap", {kOn}, true, 1},
                                         ClickCase{"SlideWithin", {kOn, {-50, -50}}, true, 1},
                                         ClickCase{"ReleasedOff", {kOn, kOff}, true, 0},
                                         ClickCase{"PressedOff", {kOff, kOn}, true, 0},
                                         ClickCase{"LeftAndCameBack", {kOn, kOff, kOn}, true, 1},
                                         ClickCase{"NotInteractable", {kOn}, false, 0}),
                         [](const testing::TestParamInfo<ClickCase>& info) {
                             return info.param.name;
                         });

TEST_F(ButtonTest, LooksPressedWhileHeldOverIt) {
    PressAt(kOn);
    EXPECT_TRUE(button->pressed());
    EXPECT_TRUE(Drawn().items.at(0).pressed);
    MoveTo(kOff);
    EXPECT_FALSE(button->pressed());
    MoveTo(kOn);
    EXPECT_TRUE(button->pressed());
    Release();
    EXPECT_FALSE(button->pressed());
    EXPECT_FALSE(Drawn().items.at(0).pressed);
}

// The fixture adds the image first; here the button is there before the image.
TEST_F(UiScene, AButtonAddedBeforeItsImageLooksPressed) {
    Canvas& hud = AddCanvas("HUD", 0);
    RectTransform& rect = AddRect("Icon button", hud, {.size = {200, 200}});
    Button& button = rect.object().AddComponent<Button>();
    rect.object().AddComponent<Image>();
    PressAt(kOn);
    EXPECT_TRUE(button.pressed());
    EXPECT_TRUE(Drawn().items.at(0).pressed);
}

TEST_F(ButtonTest, DoesNotClickWhenSwitchedOffDuringThePress) {
    struct Case {
        const char* name;
        void (*switchOff)(Button&);
    } cases[] = {
        {"NotInteractable", [](Button& b) { b.interactable = false; }},
        {"Disabled", [](Button& b) { b.SetEnabled(false); }},
        {"Deactivated", [](Button& b) { b.object().SetActive(false); }},
    };
    // The click count is not reset between cases, so a stray click also fails the cases after it.
    // Each round ends by undoing all three switches, so that the next press can reach the button.
    for (const Case& c : cases) {
        PressAt(kOn);
        c.switchOff(*button);
        Release();
        EXPECT_EQ(clicks, 0) << c.name;
        EXPECT_FALSE(button->pressed()) << c.name;
        button->interactable = true;
        button->SetEnabled(true);
        button->object().SetActive(true);
    }
}

TEST_F(ButtonTest, APressThatScrollsAListDoesNotClick) {
    Canvas& tray = AddCanvas("Tray", 5);
    RectTransform& list = AddRect("List", tray, {.pos = {0, -600}, .size = {1080, 400}});
    auto& scroll = list.object().AddComponent<ScrollView>();
    RectTransform& content = AddRect(
        "Content", list,
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {1080, 2000}});
    scroll.content = &content;
    Image& item = AddImage(
        "Item", content,
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pos = {0, -100}, .size = {200, 200}});
    int itemClicks = 0;
    item.object().AddComponent<Button>().onClick.AddListener([&] { ++itemClicks; });
    Frames(1);
    // The list's top edge is at -600 + 200 = -400 and the item hangs 100 below it, so this presses
    // the item's centre.
    PressAt({0, -500});
    MoveTo({0, -480});
    MoveTo({0, -450});
    // The content has moved up about 30 units, so the item still lies under the pointer at -450.
    // It is the drag that holds the click back, not a release off the button.
    Release();
    EXPECT_EQ(itemClicks, 0);
    EXPECT_GT(content.anchoredPosition.y, 0);
    PressAt(Vec2{0, -500} + Vec2{0, content.anchoredPosition.y});
    Release();
    EXPECT_EQ(itemClicks, 1);
}

}  // namespace
}  // namespace ts
