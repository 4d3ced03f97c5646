#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/level05/level_5.h"
#include "game/levels/level05/level_5_object.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_5";

class Level05 : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayLevelInEverySlot(game.engine(), "Level_5");
        game.LoadScene("GamePlay");
    }
    Level_5& Level() { return game.Get<Level_5>(kLevel); }
    SceneObject& Part(const std::string& path) { return game.Find(kLevel + "/" + path); }
    const SpriteRenderer& Renderer(const std::string& path) {
        return game.Get<SpriteRenderer>(kLevel + "/" + path);
    }
    // Every point of the collider's area on a grid, edges included.
    static std::vector<Vec2> PointsOf(const CircleCollider2D& collider) {
        Rect box = collider.WorldBounds();
        Vec2 centre = box.Center();
        float radius = box.width / 2;
        std::vector<Vec2> points;
        constexpr int kSteps = 8;
        for (int i = 0; i <= kSteps; ++i)
            for (int j = 0; j <= kSteps; ++j) {
                Vec2 p{box.x + box.width * i / kSteps, box.y + box.height * j / kSteps};
                if ((p - centre).Length() <= radius * 0.98f) points.push_back(p);
            }
        return points;
    }
    // Gives the first `count` glasses, opening their hiding places.
    void GiveGlasses(int count) {
        const char* places[] = {nullptr, nullptr, "Hat", "Window", "Cupboard", "Sofa"};
        const char* girls[] = {"GirlLeft", "GirlMiddle", "GirlRight"};
        for (int glass = 1; glass <= count; ++glass) {
            if (places[glass - 1]) game.Tap(places[glass - 1]);
            // The drag aims at a girl, whose zone only opens once the glass is held.
            Level().ShowGirlPanels(true);
            game.Drag("Glass" + std::to_string(glass), girls[glass % 3]);
        }
        ASSERT_EQ(Level().totalSteps, count);
    }

    GameHarness game;
};

// The last glass sits under the mouse: the mouse is drawn over it and takes every press
// meant for it, so the glass cannot be carried off before the cheese has lured the mouse
// away. Afterwards the glass is free.
TEST_F(Level05, TheMouseCoversTheLastGlassUntilTheCheeseLuresItAway) {
    const SpriteRenderer& glassLook = Renderer("Glass10");
    const SpriteRenderer& mouseLook = Renderer("Mouse");
    EXPECT_GT(mouseLook.sortingOrder, glassLook.sortingOrder);
    EXPECT_TRUE(mouseLook.bounds().Contains(glassLook.bounds().Center()));

    auto& glass = game.Get<Level_5_Object>(kLevel + "/Glass10");
    const auto& glassArea = game.Get<CircleCollider2D>(kLevel + "/Glass10");
    std::vector<Vec2> points = PointsOf(glassArea);
    ASSERT_GT(points.size(), 20u);
    for (Vec2 p : points) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
        RaycastHit2D hit = Physics2D::Raycast(p, {0, 0});
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit.collider->object(), &Part("Mouse"));
        game.TapAtWorld(p);
        EXPECT_FALSE(glass.isDrag || glass.isReturning) << "the glass was picked up";
    }
    EXPECT_EQ(Level().totalSteps, 0);

    game.Drag("Cheese", "Mouse");
    game.Advance(0.6);
    ASSERT_FALSE(Part("Mouse").activeInHierarchy());
    for (Vec2 p : points) {
        RaycastHit2D hit = Physics2D::Raycast(p, {0, 0});
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit.collider->object(), &glass.object());
    }
}

// Once six glasses are given the help points at the hammer, then at the cheese, and the
// bubble shows the tool pointed at.
TEST_F(Level05, TheHelpBubbleShowsTheToolPointedAt) {
    GiveGlasses(6);
    game.Advance(Level_5::kHelpSeconds + 0.2);
    ASSERT_TRUE(Part("HammerHelp").activeSelf());
    ASSERT_TRUE(Part("Bubble").activeSelf());
    EXPECT_EQ(Renderer("Bubble/Picture").sprite, Renderer("Hammer").sprite);

    game.Drag("Hammer", "Vase");
    EXPECT_FALSE(Part("Bubble").activeSelf());
    game.Advance(Level_5::kHelpSeconds + 0.2);
    ASSERT_TRUE(Part("CheeseHelp").activeSelf());
    ASSERT_TRUE(Part("Bubble").activeSelf());
    EXPECT_EQ(Renderer("Bubble/Picture").sprite, Renderer("Cheese").sprite);
}

// A record that names nothing for the bubble still points, but shows no empty bubble.
TEST_F(Level05, ABubbleWithNothingToShowStaysHidden) {
    for (HelpIndicatorID& help : Level().helpIndicatorIDs) help.bubblePicture = nullptr;
    GiveGlasses(6);
    game.Advance(Level_5::kHelpSeconds + 0.2);
    EXPECT_TRUE(Part("HammerHelp").activeSelf());
    EXPECT_FALSE(Part("Bubble").activeSelf());
}

}  // namespace
}  // namespace ts
