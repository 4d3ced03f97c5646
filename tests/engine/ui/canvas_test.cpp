/*
 * Checks how a canvas gets its size and its place in the world. A root canvas that renders through
 * the camera covers the camera's view, and its size in canvas units comes from the screen's
 * pixels, the reference resolution and the match value. The tests stretch a child over the canvas
 * or pin it to an edge, run a frame so the layout catches up, and compare the child's world
 * rectangle. The last two cover a canvas with a transform of its own and one nested in another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

constexpr float kNear = 1e-3f;

struct ScreenCase {
    const char* name;
    int width, height;
    float match;
    // Screen pixels divided by the canvas scale. Match 0 takes the scale from the width and match
    // 1 from the height: 1080 x 2340 at match 1 gives 2340 / 1920 = 1.21875, so the width is 1080
    // / 1.21875 = 886.15.
    Vec2 canvasSize;  // in canvas units
    bool designedWidthVisible;
};

class CanvasMapping : public UiScene, public testing::WithParamInterface<ScreenCase> {};

// The camera keeps its size of 9.6, so it sees 19.2 world units of height on any screen.
TEST_P(CanvasMapping, CoversTheCameraInCanvasUnitsByTheMatchRule) {
    const ScreenCase& c = GetParam();
    engine.screenWidth = c.width;
    engine.screenHeight = c.height;
    Canvas& canvas = AddCanvas("HUD", 0);
    canvas.match = c.match;
    RectTransform& full =
        AddRect("Full", canvas, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {}});
    RectTransform& designed = AddRect("Designed", canvas, {.size = {1080, 1920}});
    Frames(1);

    Rect rect = canvas.rect();
    EXPECT_NEAR(rect.width, c.canvasSize.x, 0.5f);
    EXPECT_NEAR(rect.height, c.canvasSize.y, 0.5f);
    Rect world = camera->WorldRect();
    Rect covered = full.WorldRect();
    EXPECT_NEAR(covered.x, world.x, kNear);
    EXPECT_NEAR(covered.y, world.y, kNear);
    EXPECT_NEAR(covered.width, world.width, kNear);
    EXPECT_NEAR(covered.height, world.height, kNear);
    // One canvas unit is as wide as it is tall in the world.
    Vec3 scale = canvas.transform().lossyScale();
    EXPECT_NEAR(scale.x, scale.y, 1e-6f);
    // In several cases the designed width fills the view exactly, so the tolerance keeps rounding
    // from deciding the result.
    EXPECT_EQ(designed.WorldRect().width <= world.width + kNear, c.designedWidthVisible);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasMapping,
    testing::Values(ScreenCase{"Tall9x16Width", 1080, 1920, 0, {1080, 1920}, true},
                    ScreenCase{"Tall9x16Height", 1080, 1920, 1, {1080, 1920}, true},
                    ScreenCase{"HalfSize9x16", 540, 960, 0, {1080, 1920}, true},
                    ScreenCase{"Taller9x19_5Width", 1080, 2340, 0, {1080, 2340}, true},
                    ScreenCase{"Taller9x19_5Height", 1080, 2340, 1, {886.15f, 1920}, false},
                    ScreenCase{"Wide3x4Width", 1440, 1920, 0, {1080, 1440}, true},
                    ScreenCase{"Wide3x4Height", 1440, 1920, 1, {1440, 1920}, true},
                    // log2 scales blended half-way: 2^(log2(4/3) / 2) = 1.1547
                    ScreenCase{"Wide3x4Between", 1440, 1920, 0.5f, {1247.08f, 1662.77f}, true}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

TEST_F(UiScene, TheCanvasFollowsTheCameraAndTheScreen) {
    Canvas& canvas = AddCanvas("HUD", 0);
    RectTransform& bar =
        AddRect("Bar", canvas,
                {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 400}});
    Frames(1);
    // The view's top is at 9.6 and the bar is 4 world units high, which puts its lower edge at
    // 5.6.
    EXPECT_NEAR(bar.WorldRect().y, 5.6f, kNear);
    camera->transform().SetPosition({0, -8, -10});
    Frames(1);
    EXPECT_NEAR(bar.WorldRect().y, -2.4f, kNear);
    engine.screenHeight = 2340;
    Frames(1);
    // Now 1080 x 2340 canvas units over 8.862 x 19.2 world units.
    EXPECT_NEAR(bar.WorldRect().y + bar.WorldRect().height, -8 + 9.6f, kNear);
    EXPECT_NEAR(bar.WorldRect().height, 400 * 19.2f / 2340, kNear);
}

TEST_F(UiScene, ACanvasThatDoesNotRenderThroughTheCameraKeepsItsTransform) {
    Canvas& canvas = AddCanvas("Sign", 0);
    canvas.renderThroughCamera = false;
    canvas.referenceResolution = {200, 100};
    canvas.transform().SetLocalPosition({3, 3, 0});
    canvas.transform().SetLocalScale({0.01f, 0.01f, 1});
    RectTransform& label =
        AddRect("Label", canvas, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {}});
    Frames(1);
    EXPECT_EQ(canvas.transform().position(), (Vec3{3, 3, 0}));
    Rect world = label.WorldRect();
    // 200 units at a scale of 0.01 are 2 world units wide, centred on x = 3, so the left edge is
    // at 2.
    EXPECT_NEAR(world.x, 2, kNear);
    EXPECT_NEAR(world.width, 2, kNear);
    EXPECT_NEAR(world.height, 1, kNear);
}

TEST_F(UiScene, ANestedCanvasIsLaidOutByItsParent) {
    Canvas& hud = AddCanvas("HUD", 0);
    RectTransform& panel = AddRect("Panel", hud, {.pos = {200, 0}, .size = {400, 400}});
    Canvas& inner = panel.object().AddComponent<Canvas>();
    RectTransform& child =
        AddRect("Child", inner, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {}});
    Frames(1);
    EXPECT_FALSE(inner.isRoot());
    Rect world = child.WorldRect();
    // The panel runs from 0 to 400 canvas units across. The child fills that and not the 10.8
    // world units of the whole screen, which shows that the inner canvas takes the panel's
    // rectangle.
    EXPECT_NEAR(world.x, 0, kNear);
    EXPECT_NEAR(world.width, 4, kNear);
}

}  // namespace
}  // namespace ts
