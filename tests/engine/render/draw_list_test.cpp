/*
 * Builds small scenes in a running engine, steps one frame and checks the draw list that comes
 * out: its order, its cameras, what is left out, and the pose, colour, masks and text an item
 * carries. The fixture starts with one camera, because without a camera nothing is listed. A test
 * first arranges objects and components, then calls Frame, which steps the engine and hands back
 * the render system's list; DrawnNames does the same and keeps just the names. Changes made after
 * that call need another step to show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"

namespace ts {
namespace {

constexpr float kNear = 1e-4f;

class DrawListTest : public testing::Test {
  protected:
    // Items are listed per camera, so exactly one camera here means a visible sprite appears once.
    DrawListTest() { camera = &engine.CreateObject("Camera").AddComponent<Camera>(); }

    // A null parent makes a root object. The picture is set because a renderer without one is not
    // listed.
    SpriteRenderer& AddSprite(const std::string& name, int order, Transform* parent = nullptr) {
        SceneObject& o = engine.CreateObject(name, parent);
        auto& sprite = o.AddComponent<SpriteRenderer>();
        sprite.sprite.emoji = "1F9E6";
        sprite.sortingOrder = order;
        return sprite;
    }

    // Returns a reference to the list, not a copy, so a caller should finish reading it before the
    // next step.
    const DrawList& Frame() {
        engine.Step(1.0 / 60);
        return engine.System<RenderSystem>().drawList();
    }

    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (const DrawItem& item : Frame().items) names.push_back(item.source->object().name());
        return names;
    }

    Engine engine;
    Camera* camera = nullptr;
};

// Sorting order comes first: -5, the zeros, 10, then 2000. Among the zeros the hierarchy decides,
// a parent before its children and earlier siblings first, giving A, A1, B. A2 leaves its parent's
// side because its order of 10 outweighs its place in the tree.
TEST_F(DrawListTest, SortsBySortingOrderThenHierarchy) {
    AddSprite("Dragged", 2000);
    SpriteRenderer& a = AddSprite("A", 0);
    AddSprite("A1", 0, &a.transform());
    AddSprite("A2", 10, &a.transform());
    AddSprite("B", 0);
    AddSprite("Back", -5);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Back", "A", "A1", "B", "A2", "Dragged"}));
}

TEST_F(DrawListTest, ReorderingTakesEffectNextFrame) {
    SpriteRenderer& first = AddSprite("First", 0);
    AddSprite("Second", 0);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"First", "Second"}));
    first.sortingOrder = 100;
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Second", "First"}));
    // The roots are Camera, First and Second, so index 2 puts First last. With both orders at 0,
    // only the hierarchy can keep Second ahead.
    first.transform().SetSiblingIndex(2);
    first.sortingOrder = 0;
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Second", "First"}));
}

struct HiddenCase {
    const char* name;
    std::function<void(Engine&, SpriteRenderer&)> hide;
};

class HiddenSprite : public DrawListTest, public testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenSprite, IsNotListed) {
    SceneObject& parent = engine.CreateObject("Parent");
    SpriteRenderer& sprite = AddSprite("Hidden", 0, &parent.transform());
    // Stays visible as a control, so a list left empty for another cause fails.
    AddSprite("Shown", 0);
    GetParam().hide(engine, sprite);
    EXPECT_EQ(DrawnNames(), std::vector<std::string>{"Shown"});
}

// Every case acts on a built scene before its first frame. The closing lambda turns name into the
// test's suffix, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, HiddenSprite,
    testing::Values(
        HiddenCase{"RendererDisabled", [](Engine&, SpriteRenderer& s) { s.SetEnabled(false); }},
        HiddenCase{"ObjectInactive",
                   [](Engine&, SpriteRenderer& s) { s.object().SetActive(false); }},
        HiddenCase{"ParentInactive",
                   [](Engine&, SpriteRenderer& s) { s.object().parentObject()->SetActive(false); }},
        HiddenCase{"NoPicture", [](Engine&, SpriteRenderer& s) { s.sprite = Sprite(); }},
        HiddenCase{"ObjectDestroyed", [](Engine& e, SpriteRenderer& s) { e.Destroy(s.object()); }},
        HiddenCase{"RendererDestroyed", [](Engine& e, SpriteRenderer& s) { e.Destroy(s); }}),
    [](const testing::TestParamInfo<HiddenCase>& info) { return info.param.name; });

TEST_F(DrawListTest, ListsEveryEnabledCameraByDepth) {
    camera->depth = 1;
    SceneObject& overlay = engine.CreateObject("Overlay camera");
    overlay.AddComponent<Camera>().depth = -1;
    engine.CreateObject("Off camera").AddComponent<Camera>().SetEnabled(false);
    AddSprite("One", 0);
    AddSprite("Two", 1);
    const DrawList& list = Frame();
    ASSERT_EQ(list.cameras.size(), 2u);
    EXPECT_EQ(list.cameras[0].camera->object().name(), "Overlay camera");
    EXPECT_EQ(list.cameras[1].camera, camera);
    // An item's camera is an index into list.cameras. The whole sprite sequence is repeated camera
    // by camera, so two enabled cameras and two sprites give four items.
    std::vector<std::pair<int, std::string>> drawn;
    for (const DrawItem& item : list.items)
        drawn.emplace_back(item.camera, item.source->object().name());
    EXPECT_EQ(drawn, (std::vector<std::pair<int, std::string>>{
                         {0, "One"}, {0, "Two"}, {1, "One"}, {1, "Two"}}));
}

TEST_F(DrawListTest, NothingIsListedWithoutACamera) {
    AddSprite("Lonely", 0);
    engine.Destroy(camera->object());
    EXPECT_TRUE(Frame().items.empty());
}

// Angles are in degrees. size, rotation and the drawn flips are expectations; flipX and flipY are
// inputs.
struct PoseCase {
    const char* name;
    Vec3 euler;
    Vec3 scale;
    bool flipX, flipY;
    Vec2 size;
    float rotation;
    bool drawnFlipX, drawnFlipY;
};

class SpritePose : public DrawListTest, public testing::WithParamInterface<PoseCase> {};

// A 2 x 1 sprite at (1, 2): a turn about y foreshortens its width by |cos|, about x its
// height; a mirror from the transform shows as a horizontal flip.
TEST_P(SpritePose, ProjectsOntoTheScreen) {
    const PoseCase& c = GetParam();
    SpriteRenderer& sprite = AddSprite("Sprite", 0);
    sprite.size = {2, 1};
    sprite.flipX = c.flipX;
    sprite.flipY = c.flipY;
    sprite.transform().SetLocalPosition({1, 2, 0});
    sprite.transform().SetLocalEulerAngles(c.euler);
    sprite.transform().SetLocalScale(c.scale);
    const DrawList& list = Frame();
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    EXPECT_NEAR(item.center.x, 1, kNear);
    EXPECT_NEAR(item.center.y, 2, kNear);
    EXPECT_NEAR(item.size.x, c.size.x, kNear);
    EXPECT_NEAR(item.size.y, c.size.y, kNear);
    EXPECT_NEAR(item.rotation, c.rotation, 1e-2f);
    EXPECT_EQ(item.flipX, c.drawnFlipX);
    EXPECT_EQ(item.flipY, c.drawnFlipY);
}

// Expected sizes start from 2 x 1. Turning 60 degrees about y gives 2 * 0.5 = 1 wide; 90 degrees
// gives width 0, yet the item is still listed; 180 degrees gives full width with flipX set. A
// scale of -1 in x also sets flipX, and together with the renderer's own flipX the two mirrors
// cancel.
INSTANTIATE_TEST_SUITE_P(
    Poses, SpritePose,
    testing::Values(
        PoseCase{"Upright", {}, {1, 1, 1}, false, false, {2, 1}, 0, false, false},
        PoseCase{"Scaled", {}, {2, 3, 1}, false, false, {4, 3}, 0, false, false},
        PoseCase{"TurnedAboutZ", {0, 0, 30}, {1, 1, 1}, false, false, {2, 1}, 30, false, false},
        PoseCase{"HalfTurnedAboutY", {0, 60, 0}, {1, 1, 1}, false, false, {1, 1}, 0, false, false},
        PoseCase{"EdgeOnAboutY", {0, 90, 0}, {1, 1, 1}, false, false, {0, 1}, 0, false, false},
        PoseCase{"BackFacingAboutY", {0, 180, 0}, {1, 1, 1}, false, false, {2, 1}, 0, true, false},
        PoseCase{
            "HalfTurnedAboutX", {60, 0, 0}, {1, 1, 1}, false, false, {2, 0.5f}, 0, false, false},
        PoseCase{"NegativeScaleX", {}, {-1, 1, 1}, false, false, {2, 1}, 0, true, false},
        PoseCase{"FlipX", {}, {1, 1, 1}, true, false, {2, 1}, 0, true, false},
        PoseCase{
            "FlipXUndoneByNegativeScale", {}, {-1, 1, 1}, true, false, {2, 1}, 0, false, false},
        PoseCase{"FlipY", {}, {1, 1, 1}, false, true, {2, 1}, 0, false, true}),
    [](const testing::TestParamInfo<PoseCase>& info) { return info.param.name; });

// The corners run bottom left, bottom right, top right, top left of the picture. The sprite sits
// at the origin with half sizes 1 and 0.5, so flipX changes just the sign of x.
TEST_F(DrawListTest, CornersFollowThePicture) {
    SpriteRenderer& sprite = AddSprite("Sprite", 0);
    sprite.size = {2, 1};
    sprite.flipX = true;
    const DrawItem& item = Frame().items.at(0);
    // The picture's bottom-left corner lands on the right when flipped.
    EXPECT_EQ(item.corners[0], (Vec2{1, -0.5f}));
    EXPECT_EQ(item.corners[1], (Vec2{-1, -0.5f}));
    EXPECT_EQ(item.corners[2], (Vec2{-1, 0.5f}));
    EXPECT_EQ(item.corners[3], (Vec2{1, 0.5f}));
}

TEST_F(DrawListTest, ChildFollowsItsParentsPose) {
    SceneObject& parent = engine.CreateObject("Parent");
    parent.transform().SetLocalPosition({3, 0, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    SpriteRenderer& child = AddSprite("Child", 0, &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    child.size = {2, 1};
    // The parent scales the child's (1, 0) to (2, 0), turns it by 90 degrees to (0, 2) and moves
    // it by (3, 0), so the centre is (3, 2). The size 2 x 1 doubles to 4 x 2.
    const DrawItem& item = Frame().items.at(0);
    EXPECT_NEAR(item.center.x, 3, kNear);
    EXPECT_NEAR(item.center.y, 2, kNear);
    EXPECT_NEAR(item.size.x, 4, kNear);
    EXPECT_NEAR(item.size.y, 2, kNear);
    EXPECT_NEAR(item.rotation, 90, 1e-2f);
    // The item keeps its size along the sprite's own axes, while bounds is the upright box: the
    // quarter turn makes 4 x 2 into 2 x 4.
    Rect bounds = child.bounds();
    EXPECT_NEAR(bounds.width, 2, kNear);
    EXPECT_NEAR(bounds.height, 4, kNear);
}

TEST_F(DrawListTest, CarriesColourAndPicture) {
    SpriteRenderer& sprite = AddSprite("Sprite", 7);
    sprite.color = {1, 0.5f, 0, 0.25f};
    sprite.sprite = Sprite{"", SpriteShape::RoundRect, 0.2f, Color::Black()};
    sprite.transform().SetLocalScale({2, 3, 1});
    const DrawItem& item = Frame().items.at(0);
    EXPECT_EQ(item.kind, DrawKind::Sprite);
    EXPECT_EQ(item.color, (Color{1, 0.5f, 0, 0.25f}));
    EXPECT_EQ(item.sprite.name(), "roundrect");
    EXPECT_EQ(item.sortingOrder, 7);
    // The radius 0.2 grows with the x scale of 2, here also the smaller one; the y scale would
    // give 0.6.
    EXPECT_NEAR(item.cornerRadius, 0.4f, kNear);
}

// back and front limit the sorting orders the mask acts on. masks counts the expected mask
// rectangles and matters only when drawn is true.
struct MaskCase {
    const char* name;
    int back, front;
    int order;
    SpriteMaskInteraction interaction;
    bool maskOn;
    bool drawn;
    size_t masks;
};

class MaskClipping : public DrawListTest, public testing::WithParamInterface<MaskCase> {};

TEST_P(MaskClipping, ClipsSpritesInItsRange) {
    const MaskCase& c = GetParam();
    SceneObject& maskObject = engine.CreateObject("Window mask");
    auto& mask = maskObject.AddComponent<SpriteMask>();
    maskObject.transform().SetLocalPosition({1, 1, 0});
    maskObject.transform().SetLocalScale({2, 2, 1});
    mask.size = {2, 2};
    mask.backOrder = c.back;
    mask.frontOrder = c.front;
    mask.SetEnabled(c.maskOn);
    SpriteRenderer& sprite = AddSprite("Man", c.order);
    sprite.maskInteraction = c.interaction;
    const DrawList& list = Frame();
    // A sprite with nothing left to show is dropped from the list, and the mask adds no item of
    // its own.
    ASSERT_EQ(list.items.size(), c.drawn ? 1u : 0u);
    if (!c.drawn) return;
    const DrawItem& item = list.items[0];
    EXPECT_EQ(item.maskInteraction, c.interaction);
    ASSERT_EQ(item.masks.size(), c.masks);
    if (c.masks) {
        // Size 2 times scale 2 is 4, centred on (1, 1), so the rectangle starts at 1 - 2 = -1 on
        // both axes.
        EXPECT_EQ(item.masks[0], (Rect{-1, -1, 4, 4}));
    }
}

using MI = SpriteMaskInteraction;
// Both ends of the range count: orders 0 and 10 are masked, -1 and 11 are not. Without a mask in
// range, a sprite visible inside masks is not drawn at all, while one visible outside them is
// drawn with no rectangles. None ignores the mask even in range.
INSTANTIATE_TEST_SUITE_P(
    Ranges, MaskClipping,
    testing::Values(MaskCase{"NotMasked", 0, 10, 5, MI::None, true, true, 0},
                    MaskCase{"InsideInRange", 0, 10, 5, MI::VisibleInsideMask, true, true, 1},
                    MaskCase{"InsideAtBack", 0, 10, 0, MI::VisibleInsideMask, true, true, 1},
                    MaskCase{"InsideAtFront", 0, 10, 10, MI::VisibleInsideMask, true, true, 1},
                    MaskCase{"InsideAboveRange", 0, 10, 11, MI::VisibleInsideMask, true, false, 0},
                    MaskCase{"InsideBelowRange", 0, 10, -1, MI::VisibleInsideMask, true, false, 0},
                    MaskCase{"InsideMaskOff", 0, 10, 5, MI::VisibleInsideMask, false, false, 0},
                    MaskCase{"OutsideInRange", 0, 10, 5, MI::VisibleOutsideMask, true, true, 1},
                    MaskCase{"OutsideOutOfRange", 0, 10, 20, MI::VisibleOutsideMask, true, true,
                             0}),
    [](const testing::TestParamInfo<MaskCase>& info) { return info.param.name; });

TEST_F(DrawListTest, WorldTextCarriesRunsAndSizeInWorldUnits) {
    SceneObject& label = engine.CreateObject("Label");
    label.transform().SetLocalScale({2, 2, 1});
    auto& text = label.AddComponent<Text>();
    text.text = "Hi <color=#FF0000>there</color>";
    text.size = {3, 1};
    text.alignment = TextAlignment::Left;
    text.rightToLeft = true;
    text.sortingOrder = 4;
    const DrawItem& item = Frame().items.at(0);
    EXPECT_EQ(item.kind, DrawKind::Text);
    EXPECT_EQ(item.sortingOrder, 4);
    // The font size is left at its default, so this number moves with that default.
    EXPECT_NEAR(item.fontSize, 0.96f, kNear);
    EXPECT_NEAR(item.size.x, 6, kNear);
    EXPECT_EQ(item.alignment, TextAlignment::Left);
    EXPECT_TRUE(item.rightToLeft);
    // The tags split the text into "Hi " and "there" without appearing in the runs, and the
    // closing tag at the end leaves no empty third run.
    ASSERT_EQ(item.runs.size(), 2u);
    EXPECT_EQ(item.runs[1], (TextRun{"there", {1, 0, 0, 1}}));
    EXPECT_FALSE(item.clip);
}

}  // namespace
}  // namespace ts
