#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/level17/level_17.h"
#include "game/levels/level17/level_17_eyes.h"
#include "game/levels/level17/level_17_object.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_17";

class Level17 : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayLevelInEverySlot(game.engine(), "Level_17");
        game.LoadScene("GamePlay");
    }
    Level_17& Level() { return game.Get<Level_17>(kLevel); }
    Level_17_Object& Item(const std::string& name) {
        return game.Get<Level_17_Object>(kLevel + "/" + name);
    }
    // Gives the chef the first `count` tools, each step played out.
    void GiveTools(int count) {
        const char* tools[] = {"Hammer", "Knife",      "Rock",        "Scissors", "Wrench",
                               "Fork",   "Chopsticks", "Screwdriver", "Axe",      "Pick"};
        for (int i = 0; i < count; ++i) {
            if (i == 8) game.Tap("Toolbox");
            game.Drag(tools[i], "Chef");
            game.Advance(1.2);
        }
        ASSERT_EQ(Level().totalSteps, count);
    }

    GameHarness game;
};

// The chef gets busy while a tool is held (a cigar handed to him by a scene event stands
// for it here): the release is ignored and the knife stays in the air, enlarged and
// detached, still held. A later press on it is refused, but its drag and release still
// reach it: it moves again and, dropped on the idle chef, it is taken.
TEST_F(Level17, AToolReleasedWhileTheChefIsBusyStaysHeldUntilALaterRelease) {
    Level_17_Object& knife = Item("Knife");
    Vec3 startScale = knife.transform().localScale();
    game.PressOn("Knife");
    ASSERT_TRUE(knife.isDrag);
    Level().ManInCigar();
    ASSERT_TRUE(Level().isManInMovement);
    game.MoveTo(game.ScreenPointOf("Chef"));
    Vec3 heldAt = knife.transform().position();
    game.Release();
    game.Advance(0.5);

    EXPECT_TRUE(knife.isDrag);
    EXPECT_FALSE(knife.isPlaced);
    EXPECT_FALSE(knife.isReturning);
    EXPECT_EQ(knife.transform().parent(), nullptr);
    EXPECT_NEAR(knife.transform().localScale().x, startScale.x * 1.1f, 1e-4f);
    EXPECT_NEAR((knife.transform().position() - heldAt).Length(), 0, 1e-4f);
    EXPECT_EQ(Level().totalSteps, 0);

    game.Advance(1.2);
    ASSERT_FALSE(Level().isManInMovement);
    Vec2 away = game.ScreenPointOf("Girl");
    game.PressOn("Knife");
    game.MoveTo(away);
    EXPECT_GT((knife.transform().position() - heldAt).Length(), 1.0f) << "the drag moves it";
    game.MoveTo(game.ScreenPointOf("Chef"));
    game.Release();
    EXPECT_TRUE(knife.isPlaced);
    game.Advance(1.2);
    EXPECT_EQ(Level().totalSteps, 1);
}

// Pressed while the chef is busy, a tool is not taken: it shakes where it lies with the
// refusal sound and comes to rest exactly there. The bomb, too early, does not even shake.
TEST_F(Level17, AToolPressedWhileTheChefIsBusyShakesInPlace) {
    game.Drag("Cigar", "Chef");
    ASSERT_TRUE(Level().isManInMovement);
    Level_17_Object& hammer = Item("Hammer");
    Vec3 restAt = hammer.transform().localPosition();
    int refusals = game.StartsOf("Drag End Fail");
    game.PressOn("Hammer");
    EXPECT_FALSE(hammer.isDrag);
    EXPECT_EQ(game.StartsOf("Drag End Fail"), refusals + 1);
    game.Frames(4);
    EXPECT_GT(std::abs(hammer.transform().localPosition().x - restAt.x), 0.01f);
    game.Release();
    game.Advance(0.5);
    EXPECT_NEAR((hammer.transform().localPosition() - restAt).Length(), 0, 1e-4f);

    Level_17_Object& bomb = Item("Bomb");
    Vec3 bombAt = bomb.transform().localPosition();
    refusals = game.StartsOf("Drag End Fail");
    ASSERT_TRUE(Level().isManInMovement) << "still smoking";
    game.PressOn("Bomb");
    game.Frames(4);
    EXPECT_EQ(game.StartsOf("Drag End Fail"), refusals);
    EXPECT_NEAR((bomb.transform().localPosition() - bombAt).Length(), 0, 1e-6f);
    game.Release();
}

// With four steps done the bomb ignores the player: no pick-up sound, no lift, nothing
// held. With five it is lifted like any tool.
TEST_F(Level17, TheBombCanBeLiftedOnlyOnceFiveStepsAreDone) {
    GiveTools(4);
    Level_17_Object& bomb = Item("Bomb");
    Vec3 scale = bomb.transform().localScale();
    int pickUps = game.StartsOf("Drag Start");
    game.PressOn("Bomb");
    EXPECT_FALSE(bomb.isDrag);
    EXPECT_EQ(game.StartsOf("Drag Start"), pickUps);
    EXPECT_NE(bomb.transform().parent(), nullptr);
    EXPECT_NEAR(bomb.transform().localScale().x, scale.x, 1e-4f);
    game.Release();

    game.Drag("Wrench", "Chef");
    game.Advance(1.2);
    ASSERT_EQ(Level().totalSteps, 5);
    pickUps = game.StartsOf("Drag Start");
    game.PressOn("Bomb");
    EXPECT_TRUE(bomb.isDrag);
    EXPECT_EQ(game.StartsOf("Drag Start"), pickUps + 1);
    game.Release();
}

// The bomb dropped on the chef loses the level 0.8 s (and a frame) after the drop, and the
// chef stays busy from then on.
TEST_F(Level17, TheBombLosesTheLevelEightTenthsOfASecondAfterTheDrop) {
    GiveTools(5);
    game.Drag("Bomb", "Chef");
    game.Advance(0.75);
    EXPECT_FALSE(Level().isDeath);
    EXPECT_TRUE(Level().isManInMovement);
    game.Advance(0.1);
    EXPECT_TRUE(Level().isDeath);
    EXPECT_FALSE(Level().isWin);
    game.Advance(3);
    EXPECT_TRUE(Level().isManInMovement);
    EXPECT_TRUE(game.IsActive("LoseScreen"));
}

// Each step puts the next lobster on the board, drawn under the chef's hands; the tenth
// wins with no lobster left to move, and from then on no help shows however long it waits.
TEST_F(Level17, TheLobstersComeToTheBoardInTurnAndNoHelpShowsAfterTheWin) {
    const Transform& board = game.Find(kLevel + "/ServingPoint").transform();
    const char* tools[] = {"Hammer", "Knife",      "Rock",        "Scissors", "Wrench",
                           "Fork",   "Chopsticks", "Screwdriver", "Axe"};
    for (int step = 1; step <= 9; ++step) {
        if (step == 9) game.Tap("Toolbox");
        game.Drag(tools[step - 1], "Chef");
        game.Advance(1.2);
        ASSERT_EQ(Level().totalSteps, step);
        const Ref<SceneObject>& next = Level().allLobsters[static_cast<std::size_t>(step)];
        EXPECT_EQ(next->transform().parent(), &board) << "lobster " << step;
        EXPECT_NEAR((next->transform().position() - board.position()).Length(), 0, 1e-4f);
        EXPECT_EQ(next->GetComponent<SpriteRenderer>()->sortingOrder,
                  Level_17::kServedLobsterOrder);
        EXPECT_FALSE(Level().allLobsters[static_cast<std::size_t>(step - 1)]->activeSelf());
    }
    game.Drag("Pick", "Chef");
    game.Advance(1.2);
    EXPECT_TRUE(Level().isWin);
    game.Advance(15);
    for (const HelpIndicatorID& help : Level().helpIndicatorIDs)
        EXPECT_FALSE(help.indicator->activeSelf()) << help.indicator->name();
    EXPECT_FALSE(Level().bubbleObj->activeSelf());
}

// The girl's closed eyes show for 0.25 to 0.5 s every 2 to 2.5 s, the first time after the
// two opening waits.
TEST_F(Level17, TheGirlBlinksAtRandomWithinItsTimes) {
    const auto& eyes = game.Get<SpriteRenderer>(kLevel + "/Girl/Simple/Blink");
    ASSERT_NE(game.Find(kLevel + "/Girl/Simple/Blink").GetComponent<Level_17_Eyes>(), nullptr);
    const double frame = game.session().frameTime();
    std::vector<double> changes;
    bool shown = eyes.enabled();
    EXPECT_FALSE(shown);
    double t = 0;
    while (t < 30) {
        game.Frames(1);
        t += frame;
        if (eyes.enabled() != shown) {
            shown = eyes.enabled();
            changes.push_back(t);
        }
    }
    ASSERT_GE(changes.size(), 10u);
    const double slack = 2 * frame;
    EXPECT_GE(changes[0], Level_17_Eyes::kShortMin + Level_17_Eyes::kLongMin - slack);
    EXPECT_LE(changes[0], Level_17_Eyes::kShortMax + Level_17_Eyes::kLongMax + slack);
    for (std::size_t i = 1; i < changes.size(); ++i) {
        double span = changes[i] - changes[i - 1];
        bool wasShown = i % 2 == 1;
        SCOPED_TRACE(testing::Message() << "change " << i << " after " << span << " s");
        EXPECT_GE(span, (wasShown ? Level_17_Eyes::kShortMin : Level_17_Eyes::kLongMin) - slack);
        EXPECT_LE(span, (wasShown ? Level_17_Eyes::kShortMax : Level_17_Eyes::kLongMax) + slack);
    }
}

// Everything the player touches lies between the HUD's bands: 5.6 around the camera.
TEST_F(Level17, EveryColliderStaysBetweenTheHudBands) {
    const float middle = Camera::Main()->transform().position().y;
    SceneObject& root = game.Find(kLevel);
    for (const Collider2D* collider : root.GetComponentsInChildren<Collider2D>(true)) {
        Rect box = collider->WorldBounds();
        SCOPED_TRACE(collider->object().name());
        EXPECT_GE(box.y, middle - 5.6f);
        EXPECT_LE(box.y + box.height, middle + 5.6f);
    }
}

}  // namespace
}  // namespace ts
