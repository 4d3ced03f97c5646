/*
 * Checks what the render system puts on its draw list for canvases, images, text and sprites: draw
 * order, world rectangles, clipping, visibility and partial fills. Each test builds a small scene
 * with the fixture's helpers, steps a frame to fill the list, then reads items by object name or
 * by position. Changes to the scene have to come before that step to show in the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

// Tolerance for values that went through the canvas-to-world scaling; others, such as the colour's
// alpha, are compared exactly.
constexpr float kNear = 1e-4f;

class UiDrawTest : public UiScene {
  protected:
    SpriteRenderer& AddSprite(const std::string& name, int order, Transform* parent = nullptr) {
        auto& sprite = engine.CreateObject(name, parent).AddComponent<SpriteRenderer>();
        sprite.sprite.emoji = "1F9E6";
        sprite.sortingOrder = order;
        return sprite;
    }

    // Steps a frame itself, so callers need no Frames call first. Names keep the list's order,
    // which is what the sorting test compares.
    std::vector<std::string> DrawnNames() {
        Frames(1);
        std::vector<std::string> names;
        for (const DrawItem& item : Drawn().items) names.push_back(item.source->object().name());
        return names;
    }

    // Steps no frame, so one must have run already. The result refers into the draw list; a
    // missing name throws, which gtest reports as a failure of the test.
    const DrawItem& ItemOf(const std::string& name) {
        for (const DrawItem& item : Drawn().items)
            if (item.source->object().name() == name) return item;
        throw std::runtime_error("nothing drawn for " + name);
    }
};

TEST_F(UiDrawTest, CanvasContentSortsAmongSpritesAtTheCanvasOrder) {
    AddSprite("Room", 5);
    Canvas& hud = AddCanvas("HUD", 10);
    Image& bar = AddImage("Bar", hud, {});
    auto& label = AddRect("Label", bar, {}).object().AddComponent<Text>();
    label.text = "03 / 10";
    label.sortingOrder = 99;  // UI text draws at its canvas's order
    // A sprite below a canvas image keeps its own order: 2100 places it after Dragged at 2060,
    // although it is added earlier.
    AddSprite("Tray piece", 2100, &bar.transform());
    AddSprite("Front", 15);
    AddSprite("Dragged", 2060);
    // Bar and Label share the canvas's order 10, and the parent is expected before its child.
    EXPECT_EQ(DrawnNames(),
              (std::vector<std::string>{"Room", "Bar", "Label", "Front", "Dragged", "Tray piece"}));
    EXPECT_EQ(ItemOf("Label").sortingOrder, 10);
}

TEST_F(UiDrawTest, UiItemsCarryTheirCanvasMappedWorldRectangle) {
    Canvas& hud = AddCanvas("HUD", 0);
    // At 100 canvas units to a world unit, the position becomes (1, -2) and the size 2 x 1; the
    // caption's font size 60 becomes 0.6 in the same way.
    Image& image = AddImage("Hint", hud, {.pos = {100, -200}, .size = {200, 100}});
    image.color = {1, 1, 1, 0.5f};
    auto& text = AddRect("Caption", hud, {.size = {400, 100}}).object().AddComponent<Text>();
    text.fontSize = 60;
    Frames(1);
    const DrawItem& item = ItemOf("Hint");
    EXPECT_EQ(item.kind, DrawKind::Image);
    EXPECT_NEAR(item.center.x, 1, kNear);
    EXPECT_NEAR(item.center.y, -2, kNear);
    EXPECT_NEAR(item.size.x, 2, kNear);
    EXPECT_NEAR(item.size.y, 1, kNear);
    EXPECT_EQ(item.color.a, 0.5f);
    const DrawItem& caption = ItemOf("Caption");
    EXPECT_NEAR(caption.size.x, 4, kNear);
    EXPECT_NEAR(caption.fontSize, 0.6f, kNear);
}

TEST_F(UiDrawTest, AScrollViewClipsItsUiContentButNotItsSprites) {
    Canvas& tray = AddCanvas("Tray", 0);
    RectTransform& list = AddRect("List", tray, {.pos = {0, -600}, .size = {1080, 400}});
    list.object().AddComponent<ScrollView>();
    // Taller than the list's 400, so the expected clip is the list's rectangle and not the cell's
    // own.
    Image& cell = AddImage("Cell", list, {.size = {200, 600}});
    AddSprite("Piece", 2100, &cell.transform());
    AddImage("Outside", tray, {});
    Frames(1);
    // Must be an ASSERT, because the next line dereferences the clip.
    ASSERT_TRUE(ItemOf("Cell").clip);
    EXPECT_EQ(*ItemOf("Cell").clip, list.WorldRect());
    EXPECT_FALSE(ItemOf("Piece").clip);
    EXPECT_FALSE(ItemOf("Outside").clip);
}

TEST_F(UiDrawTest, ASwitchedOffCanvasHidesItsUiButNotItsSprites) {
    Canvas& hud = AddCanvas("HUD", 0);
    Image& bar = AddImage("Bar", hud, {});
    // Sits below the HUD in the hierarchy, so being a sprite is all that keeps it on the list.
    AddSprite("Star", 0, &bar.transform());
    hud.SetEnabled(false);
    EXPECT_EQ(DrawnNames(), std::vector<std::string>{"Star"});
}

// The first fields are the input; the rest is the expected item in world units, left unread when
// `drawn` is false.
struct FillCase {
    const char* name;
    FillMethod method;
    float amount;
    bool drawn;
    Vec2 center, size;
    Rect uv;
    // Differs from `amount` where that is ignored or capped: 0.3 without a fill method and an
    // overfull 1.5 both become 1.
    float drawnAmount;
};

class ImageFill : public UiDrawTest, public testing::WithParamInterface<FillCase> {};

// A 200 x 100 image at the centre: 2 x 1 world units.
TEST_P(ImageFill, ShowsThePartTheFillAsksFor) {
    const FillCase& c = GetParam();
    Canvas& hud = AddCanvas("HUD", 0);
    Image& image = AddImage("Timer", hud, {.size = {200, 100}});
    image.fillMethod = c.method;
    image.fillAmount = c.amount;
    Frames(1);
    // Stops the test on a wrong count, so that items[0] below is never read from an empty list.
    ASSERT_EQ(Drawn().items.size(), c.drawn ? 1u : 0u);
    if (!c.drawn) return;
    const DrawItem& item = Drawn().items[0];
    EXPECT_NEAR(item.center.x, c.center.x, kNear);
    EXPECT_NEAR(item.center.y, c.center.y, kNear);
    EXPECT_NEAR(item.size.x, c.size.x, kNear);
    EXPECT_NEAR(item.size.y, c.size.y, kNear);
    EXPECT_EQ(item.uv, c.uv);
    EXPECT_EQ(item.fillMethod, c.method);
    EXPECT_EQ(item.fillAmount, c.drawnAmount);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFill,
    testing::Values(
        FillCase{
            "NoFillIgnoresAmount", FillMethod::None, 0.3f, true, {0, 0}, {2, 1}, {0, 0, 1, 1}, 1},
        FillCase{"HorizontalFromTheLeft",
                 FillMethod::Horizontal,
                 0.25f,
                 true,
                 {-0.75f, 0},
                 {0.5f, 1},
                 {0, 0, 0.25f, 1},
                 0.25f},
        FillCase{"VerticalFromTheBottom",
                 FillMethod::Vertical,
                 0.5f,
                 true,
                 {0, -0.25f},
                 {2, 0.5f},
                 {0, 0, 1, 0.5f},
                 0.5f},
        FillCase{"RadialKeepsTheWholeRect",
                 FillMethod::Radial360,
                 0.4f,
                 true,
                 {0, 0},
                 {2, 1},
                 {0, 0, 1, 1},
                 0.4f},
        FillCase{
            "OverfullIsFull", FillMethod::Horizontal, 1.5f, true, {0, 0}, {2, 1}, {0, 0, 1, 1}, 1},
        FillCase{"EmptyIsNotDrawn", FillMethod::Horizontal, 0, false, {}, {}, {}, 0},
        FillCase{"NegativeIsNotDrawn", FillMethod::Radial360, -1, false, {}, {}, {}, 0}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ts
