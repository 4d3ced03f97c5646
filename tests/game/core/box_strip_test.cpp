#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/box_strip.h"

// The strip of boxes a thief packs into: where it scrolls, and how an item lands in a box.
namespace ts {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class BoxStripTest : public ::testing::Test {
  protected:
    void Advance(double seconds) {
        int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-6));
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    // An item drawn `size` world units tall at the world point `at`, grown to 1.5.
    SceneObject& GrownItem(float size, Vec3 at) {
        SceneObject& item = engine.CreateObject("Item");
        item.AddComponent<SpriteRenderer>().size = {size, size};
        item.transform().SetPosition(at);
        item.transform().SetLocalScale(Vec3::One() * 1.5f);
        return item;
    }

    Engine engine;
};

TEST_F(BoxStripTest, TheStripStaysForThreeItemsThenMovesOneBoxPerItemUpToItsLimit) {
    struct Case {
        int packed;
        float limit;
        float x;
    };
    const Case cases[] = {{0, 830, 0},     {3, 830, 0},      {4, 830, -120},    {9, 830, -720},
                          {10, 830, -830}, {10, 1130, -840}, {13, 1130, -1130}, {-1, 830, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packed);
        EXPECT_FLOAT_EQ(StripScrollX(c.packed, c.limit), c.x);
    }
}

TEST_F(BoxStripTest, ScrollingMovesTheContentAlongXOnlyAndLandsInAFifthOfASecond) {
    SceneObject& content =
        engine.CreateUnconstructed("Content", nullptr, std::make_unique<RectTransform>());
    engine.FinishConstruction(content);
    auto& rect = static_cast<RectTransform&>(content.transform());
    rect.anchoredPosition = {-120, 35};
    ScrollStrip(rect, 5, 830);
    Advance(0.1);
    EXPECT_GT(rect.anchoredPosition.x, -240);
    EXPECT_LT(rect.anchoredPosition.x, -120);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 35);
    Advance(0.1);
    EXPECT_EQ(rect.anchoredPosition, (Vec2{-240, 35}));
}

// The item ends on its landing point as tall as the box picture at 100 pixels a unit, in
// the landing point's units, whatever its own size: so as tall in the world as the box
// picture under an unscaled landing point, and smaller under a smaller one.
TEST_F(BoxStripTest, AnItemLandsOnThePointAsTallAsTheBoxPicture) {
    struct Case {
        float itemSize;
        float landingScale;
        float worldHeight;
    };
    const Case cases[] = {{0.8f, 1, 0.9f}, {1.4f, 1, 0.9f}, {0.8f, 0.5f, 0.45f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemSize);
        Transform& landing = engine.CreateObject("In").transform();
        landing.SetPosition({2, -4, 0});
        landing.SetLocalScale(Vec3::One() * c.landingScale);
        SceneObject& item = GrownItem(c.itemSize, {-1, 3, 0});
        PackIntoBox(item, landing, 90, 0.6f);
        EXPECT_EQ(item.transform().parent(), &landing);
        EXPECT_NEAR(item.transform().position().x, -1, 1e-4f) << "it leaves from where it was";
        Advance(0.6);
        EXPECT_NEAR(item.transform().localPosition().Length(), 0, 1e-4f);
        EXPECT_NEAR(item.transform().localScale().x, BoxFitScale(90, c.itemSize * 1.5f), 1e-4f);
        EXPECT_NEAR(item.GetComponent<SpriteRenderer>()->bounds().height, c.worldHeight, 1e-4f);
    }
}

TEST_F(BoxStripTest, AnItemWithoutAPictureStaysWhereItIs) {
    Transform& landing = engine.CreateObject("In").transform();
    SceneObject& item = engine.CreateObject("Ghost");
    item.transform().SetPosition({1, 1, 0});
    PackIntoBox(item, landing, 90, 0.6f);
    Advance(0.6);
    EXPECT_EQ(item.transform().parent(), nullptr);
    EXPECT_EQ(item.transform().position(), (Vec3{1, 1, 0}));
}

}  // namespace
}  // namespace ts
