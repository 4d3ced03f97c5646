/*
 * Checks how anchors, pivot, anchored position and size become a rectangle in the world, and how
 * that stays in step with the transform. On these canvases 100 canvas units make one world unit.
 * Writing the anchored position moves the transform at the next layout, and moving the transform
 * updates the anchored position in turn. The later tests change parents, hang a plain object under
 * an element, and place a rect with no canvas above it.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

constexpr float kNear = 1e-4f;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.width, expected.width, kNear);
    EXPECT_NEAR(actual.height, expected.height, kNear);
}

struct LayoutCase {
    const char* name;
    RectFields fields;
    Rect world;
};

class RectLayout : public UiScene, public testing::WithParamInterface<LayoutCase> {};

// On the full 1080 x 1920 canvas, which spans the camera's 10.8 x 19.2 world units.
TEST_P(RectLayout, PlacesTheRectInTheWorld) {
    Canvas& canvas = AddCanvas("HUD", 0);
    RectTransform& rect = AddRect("Element", canvas, GetParam().fields);
    // Checked before any frame has run and again after one: the element is already in place when
    // it is added, and the first layout must not shift it.
    ExpectRect(rect.WorldRect(), GetParam().world);
    Frames(1);
    ExpectRect(rect.WorldRect(), GetParam().world);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayout,
    testing::Values(
        LayoutCase{"Centred", {}, {-0.5f, -0.5f, 1, 1}},
        LayoutCase{"Offset", {.pos = {200, -300}}, {1.5f, -3.5f, 1, 1}},
        LayoutCase{"PivotBottomLeft", {.pivot = {0, 0}, .size = {100, 50}}, {0, 0, 1, 0.5f}},
        LayoutCase{"TopLeftCorner",
                   {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .pos = {20, -20}},
                   {-5.2f, 8.4f, 1, 1}},
        LayoutCase{"BottomBand",
                   {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 400}},
                   {-5.4f, -9.6f, 10.8f, 4}},
        LayoutCase{"StretchWithMargins",
                   {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-100, -200}},
                   {-4.9f, -8.6f, 9.8f, 17.2f}},
        LayoutCase{"StretchOffCentre",
                   {.anchorMin = {0, 0.5f},
                    .anchorMax = {0.5f, 0.5f},
                    .pivot = {0, 0.5f},
                    .pos = {10, 0},
                    .size = {0, 100}},
                   {-5.3f, -0.5f, 5.4f, 1}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST_F(UiScene, NestedRectsUseTheirParentsRectangleAndScale) {
    Canvas& canvas = AddCanvas("HUD", 0);
    RectTransform& panel = AddRect("Panel", canvas, {.pos = {100, 100}, .size = {400, 400}});
    panel.SetLocalScale({2, 2, 1});
    RectTransform& corner =
        AddRect("Corner", panel,
                {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = {50, 50}});
    Frames(1);
    // Local coordinates start at the pivot, here the top-right corner, so the rectangle lies at
    // negative x and y. The panel's scale does not show in it; it doubles the world size instead,
    // from 0.5 to 1.
    EXPECT_EQ(corner.rect(), (Rect{-50, -50, 50, 50}));
    // The panel spans 8 x 8 world units around (1, 1); its corner child is 1 x 1.
    ExpectRect(corner.WorldRect(), {4, 4, 1, 1});
}

TEST_F(UiScene, AnAnchoredPositionWrittenByCodeMovesTheElementAtTheNextPhase) {
    Canvas& canvas = AddCanvas("HUD", 0);
    RectTransform& strip = AddRect("Strip", canvas, {});
    strip.anchoredPosition = {300, 0};
    Frames(1);
    EXPECT_NEAR(strip.position().x, 3, kNear);
    strip.anchoredPosition = {-300, 0};
    // Applies the new position at once, without waiting for a frame.
    strip.ApplyLayout();
    EXPECT_NEAR(strip.position().x, -3, kNear);
}

TEST_F(UiScene, MovingTheTransformMovesTheAnchoredPosition) {
    Canvas& canvas = AddCanvas("HUD", 0);
    RectTransform& box = AddRect("Box", canvas, {.pos = {0, 0}});
    box.SetPosition({1, 2, 0});
    Frames(1);
    // A hundredth of a canvas unit is 1e-4 world units, the same precision as kNear.
    EXPECT_NEAR(box.anchoredPosition.x, 100, 1e-2f);
    EXPECT_NEAR(box.anchoredPosition.y, 200, 1e-2f);
    EXPECT_NEAR(box.position().x, 1, kNear);
    EXPECT_NEAR(box.position().y, 2, kNear);
}

TEST_F(UiScene, ANewParentKeepsTheWorldPose) {
    Canvas& canvas = AddCanvas("HUD", 0);
    RectTransform& left = AddRect("Left", canvas, {.pos = {-300, 0}, .size = {200, 200}});
    RectTransform& right = AddRect("Right", canvas, {.pos = {300, 500}, .size = {200, 200}});
    RectTransform& card = AddRect("Card", left, {.pos = {10, 20}});
    Frames(1);
    Rect before = card.WorldRect();
    card.SetParent(&right);
    Frames(1);
    ExpectRect(card.WorldRect(), before);
    // The card's centre is at -300 + 10 = -290 across and 20 up. Seen from the new parent at (300,
    // 500), that is (-590, -480).
    EXPECT_NEAR(card.anchoredPosition.x, -590, 1e-2f);
    EXPECT_NEAR(card.anchoredPosition.y, -480, 1e-2f);
}

TEST_F(UiScene, ASpriteUnderAnElementKeepsItsWorldPoseAndFollowsIt) {
    Canvas& canvas = AddCanvas("Tray", 0);
    RectTransform& cell = AddRect("Cell", canvas, {.pos = {-200, 0}});
    SceneObject& piece = engine.CreateObject("Piece");
    piece.AddComponent<SpriteRenderer>().sprite.emoji = "1F9E6";
    piece.transform().SetPosition({1, 1, 0});
    piece.transform().SetParent(&cell);
    EXPECT_NEAR(piece.transform().position().x, 1, kNear);
    // The canvas scales what is below it by 0.01, so the piece's own local scale has to grow to
    // keep its world size.
    EXPECT_NEAR(piece.transform().lossyScale().x, 1, kNear);
    cell.anchoredPosition.x += 100;
    Frames(1);
    EXPECT_NEAR(piece.transform().position().x, 2, kNear);
    EXPECT_NEAR(piece.transform().position().y, 1, kNear);
}

TEST_F(UiScene, ARectOutsideTheUiKeepsThePositionItIsGiven) {
    SceneObject& o =
        engine.CreateUnconstructed("Board", nullptr, std::make_unique<RectTransform>());
    auto& rect = static_cast<RectTransform&>(o.transform());
    rect.SetLocalPosition({3, 4, 0});
    // With no canvas above, this value must not move the rect, which stays at its local position.
    // The rectangle's size and pivot still count.
    rect.anchoredPosition = {50, 50};
    engine.FinishConstruction(o);
    Frames(1);
    EXPECT_EQ(rect.position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(rect.rect(), (Rect{-50, -50, 100, 100}));
}

}  // namespace
}  // namespace ts
