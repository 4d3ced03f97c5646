/*
 * Checks the scroll arithmetic, the fit scale and the two timed movements of the box strip. The
 * plain functions are tested on numbers alone, while the fixture tests build a few objects in a
 * bare engine, start a movement and compare where it ends. Time passes there only through Seconds,
 * in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/box_strip.h"

// The strip of boxes a thief packs items into, and an item settling into its box.
namespace ts {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class BoxStripTest : public ::testing::Test {
  protected:
    // Rounds up to whole frames: 0.3 s is 18 of them. The 1e-6 keeps a quotient that rounding
    // leaves a hair above 18 from costing a nineteenth.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(std::ceil(s / kFrame - 1e-6)); ++i)
            engine.Step(kFrame);
    }
    Engine engine;
};

TEST(BoxStripScroll, OneBoxLeftPerItemFromTheFourthNeverPastTheLimit) {
    struct Case {
        int packed;
        float limit;
        float x;
    };
    // Each item from the fourth on adds 120: five packed give -(5 - 3) * 120 = -240. Ten would
    // give -840, which a limit of 830 cuts to -830 and one of 1130 lets through. A negative count
    // stays at 0.
    const Case cases[] = {{0, 830, 0},      {3, 830, 0},       {4, 830, -120},
                          {5, 830, -240},   {9, 830, -720},    {10, 830, -830},
                          {10, 1130, -840}, {13, 1130, -1130}, {-2, 1130, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packed);
        EXPECT_FLOAT_EQ(BoxStripScrollX(c.packed, c.limit), c.x);
    }
}

TEST(BoxFit, ScaleFollowsTheBoxPicturesHeightOverTheItemsDrawnHeight) {
    EXPECT_FLOAT_EQ(BoxFitScale(85, 1.35f), 0.015f * 85 / 1.35f);
    EXPECT_FLOAT_EQ(BoxFitScale(170, 1.35f), 2 * BoxFitScale(85, 1.35f));
    EXPECT_FLOAT_EQ(BoxFitScale(85, 0), 1) << "an item drawn with no height keeps its size";
}

TEST_F(BoxStripTest, TheContentScrollsItsAnchoredXAndKeepsItsY) {
    SceneObject& strip =
        engine.CreateUnconstructed("Strip", nullptr, std::make_unique<RectTransform>());
    SceneObject& content = engine.CreateUnconstructed("Content", &strip.transform(),
                                                      std::make_unique<RectTransform>());
    // Called on the parent alone, once the child already hangs under it.
    engine.FinishConstruction(strip);
    auto& rect = static_cast<RectTransform&>(content.transform());
    rect.anchoredPosition = {-120, 15};
    rect.ApplyLayout();
    ScrollBoxStrip(rect, 5, 830);
    Seconds(kBoxStripScrollSeconds);
    EXPECT_EQ(rect.anchoredPosition, (Vec2{-240, 15}));
}

// Measured as it is drawn when it starts (grown, under a scaled parent), the item ends at
// the landing point's centre with the box picture's height under the landing's scale.
TEST_F(BoxStripTest, AnItemSettlesAtTheLandingPointAtTheBoxPicturesSize) {
    Transform& room = engine.CreateObject("Room").transform();
    room.SetLocalScale({2, 2, 1});
    SceneObject& item = engine.CreateObject("Gem", &room);
    item.transform().SetLocalPosition({1, 3, 0});
    item.transform().SetLocalScale({1.5f, 1.5f, 1});
    SpriteRenderer& picture = item.AddComponent<SpriteRenderer>();
    picture.size = {0.9f, 0.9f};
    Transform& landing = engine.CreateObject("Landing").transform();
    landing.SetPosition({-4, -4.7f, 0});
    const float boxPixels = 85;

    // The item changes parent within this call, before a frame runs, so its world x must still be
    // 1 * 2 = 2 from the room's scale.
    Tween settle = SettleIntoBox(picture, landing, boxPixels);
    EXPECT_EQ(item.transform().parent(), &landing);
    EXPECT_NEAR(item.transform().position().x, 2, 1e-4f) << "the world pose is kept";
    Seconds(0.3);
    EXPECT_TRUE(settle.IsPlaying());
    Seconds(kSettleIntoBoxSeconds - 0.3);
    EXPECT_FALSE(settle.IsPlaying());
    EXPECT_LT(item.transform().localPosition().Length(), 1e-5f);
    // 0.9 * 1.5 * 2 = 2.7 units drawn at the start, so the final scale is 1.275 / 2.7, about
    // 0.472, and the drawn height 0.425.
    float drawnBefore = 0.9f * 1.5f * 2;
    EXPECT_FLOAT_EQ(item.transform().localScale().x, 0.015f * boxPixels / drawnBefore);
    EXPECT_NEAR(picture.bounds().height, 0.015f * boxPixels * 0.9f / drawnBefore, 1e-5f);
}

}  // namespace
}  // namespace ts
