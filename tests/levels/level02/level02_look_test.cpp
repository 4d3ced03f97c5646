#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/levels/level02/level_2.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

constexpr const char* kLevel = "/LevelParent/Level_2/";
// The opening's three volleys with their pauses.
constexpr double kOpeningSeconds = 6.5;
constexpr double kHelpSeconds = 5;

class Level02Look : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayLevelInEverySlot(game.engine(), "Level_2");
        game.LoadScene("GamePlay");
    }
    const SpriteRenderer& Renderer(const std::string& path) {
        return game.Get<SpriteRenderer>(kLevel + path);
    }
    // What the girl's thought bubble shows.
    const Sprite& Thought() { return Renderer("Bubble/Picture").sprite; }

    GameHarness game;
};

// The bubble of the idle help shows the thing of the step the finger points at, and moves
// on with the finger; the steps inside the bag and the lockers show what is inside.
TEST_F(Level02Look, TheThoughtBubbleShowsWhatTheStepAsksFor) {
    game.Advance(kOpeningSeconds + kHelpSeconds + 0.2);
    ASSERT_TRUE(game.IsActive(std::string(kLevel) + "PointChili"));
    ASSERT_TRUE(game.IsActive(std::string(kLevel) + "Bubble"));
    EXPECT_FALSE(Thought().empty());
    EXPECT_EQ(Thought(), Renderer("Chili").sprite);

    struct Step {
        const char* thing;
        const char* pointer;
        const char* shown;
    };
    const Step steps[] = {
        {"Chili", "PointGarlic", "Garlic"},
        {"Garlic", "PointBalloon", "Balloon"},
        {"Balloon", "PointBag", "BagThings/Trumpet"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.thing);
        game.Drag(step.thing, "MyGirl");
        game.Advance(1.1 + kHelpSeconds + 0.2);
        ASSERT_TRUE(game.IsActive(std::string(kLevel) + step.pointer));
        ASSERT_TRUE(game.IsActive(std::string(kLevel) + "Bubble"));
        EXPECT_EQ(Thought(), Renderer(step.shown).sprite);
    }
}

// Opened, the backpack keeps its own picture, with its mouth open above it.
TEST_F(Level02Look, TheOpenBagIsTheSameBackpackOpened) {
    game.Advance(kOpeningSeconds + 0.1);
    const Sprite closed = Renderer("Bag/BagClosed").sprite;
    game.Tap("Bag");
    ASSERT_TRUE(game.IsActive(std::string(kLevel) + "Bag/BagOpen/Pack"));
    EXPECT_EQ(Renderer("Bag/BagOpen/Pack").sprite, closed);
    const SpriteRenderer& mouth = Renderer("Bag/BagOpen/Mouth");
    const SpriteRenderer& pack = Renderer("Bag/BagOpen/Pack");
    EXPECT_GT(mouth.sortingOrder, pack.sortingOrder) << "the opening is drawn on the pack";
    Rect packBounds = pack.bounds();
    Vec2 mouthAt = mouth.bounds().Center();
    EXPECT_GT(mouthAt.y, packBounds.Center().y) << "the opening is at the pack's top";
    EXPECT_LT(mouthAt.y, packBounds.y + packBounds.height);
}

}  // namespace
}  // namespace ts
