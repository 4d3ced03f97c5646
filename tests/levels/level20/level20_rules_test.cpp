#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "game/levels/level20/level_20.h"
#include "game/levels/level20/level_20_object.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_20";
const char* const kLifts[] = {"Apple", "Books",    "Bucket", "Brick", "Watermelon",
                              "Rock",  "Suitcase", "TV",     "Tyre",  "Anchor"};
// One lift, from the drop to the man being free again.
constexpr double kLiftSeconds = 1.6;

class Level20 : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayLevelInEverySlot(game.engine(), "Level_20");
        game.LoadScene("GamePlay");
    }
    Level_20& Level() { return game.Get<Level_20>(kLevel); }
    Level_20_Object& Item(const std::string& name) {
        return game.Get<Level_20_Object>(kLevel + "/" + name);
    }
    std::vector<bool> ArmsShown() {
        const Level_20& level = Level();
        return {level.Man_Arm_1->activeSelf(), level.Man_Arm_2->activeSelf(),
                level.Man_Arm_3->activeSelf(), level.Man_Arm_4->activeSelf()};
    }
    float ArmAngle() {
        float z = Level().manArm->localRotation().EulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    GameHarness game;
};

// The arm follows the count, one size at a time and never back: after lift n exactly the
// size of the table shows.
TEST_F(Level20, ExactlyOneArmSizeShowsAfterEachLift) {
    const int stageAfter[] = {1, 1, 2, 2, 3, 3, 3, 4, 4, 4};
    EXPECT_EQ(ArmsShown(), (std::vector<bool>{true, false, false, false})) << "at the start";
    for (int lift = 1; lift <= 10; ++lift) {
        if (lift == 9) game.Tap("Crate");
        game.Drag(kLifts[lift - 1], "Man");
        game.Advance(kLiftSeconds);
        ASSERT_EQ(Level().totalSteps, lift);
        std::vector<bool> expected(4, false);
        expected[static_cast<std::size_t>(stageAfter[lift - 1] - 1)] = true;
        EXPECT_EQ(ArmsShown(), expected) << "after lift " << lift;
        EXPECT_EQ(Level_20::ArmStageAfter(lift), stageAfter[lift - 1]);
    }
    EXPECT_TRUE(Level().isWin);
    EXPECT_TRUE(Level().isManInMovement) << "the winning lift leaves him busy";
}

// Three pumps: the arm swings down to -20 degrees and up again three times, and is back at
// rest when the lift is counted.
TEST_F(Level20, TheArmPumpsThreeTimesAndComesToRest) {
    game.Drag("Apple", "Man");
    int pumps = 0;
    bool down = false;
    float lowest = 0;
    while (Level().isManInMovement) {
        game.Frames(1);
        float angle = ArmAngle();
        lowest = std::min(lowest, angle);
        if (!down && angle < Level_20::kPumpAngle / 2) ++pumps;
        down = angle < Level_20::kPumpAngle / 2;
    }
    EXPECT_EQ(pumps, 3);
    EXPECT_NEAR(lowest, Level_20::kPumpAngle, 0.5f);
    EXPECT_EQ(Level().totalSteps, 1);
    EXPECT_NEAR(ArmAngle(), 0, 1e-3f);
}

// The beans are taken like anything else (placed, the accepted-drop sound) and lose the
// level one frame later (he breaks wind on the next); the man stays busy for good and nothing is
// counted.
TEST_F(Level20, TheBeansAreTakenAndLoseTheLevelAFrameLater) {
    Level_20_Object& beans = Item("Beans");
    int accepted = game.StartsOf("Drag End Success");
    game.PressOn("Beans");
    game.MoveTo(game.ScreenPointOf("Man"));
    game.Release();
    EXPECT_TRUE(beans.isPlaced);
    EXPECT_EQ(game.StartsOf("Drag End Success"), accepted + 1);
    EXPECT_FALSE(Level().isDeath);
    EXPECT_TRUE(Level().isManInMovement);
    game.Frames(1);
    EXPECT_TRUE(Level().isDeath);
    game.Frames(1);
    EXPECT_EQ(game.StartsOf("Fart"), 1);
    game.Advance(3);
    EXPECT_TRUE(Level().isManInMovement);
    EXPECT_EQ(Level().totalSteps, 0);
    EXPECT_TRUE(game.IsActive("LoseScreen"));
}

// The man gets busy while an item is held (a lift started straight on the level stands
// for it): the release is ignored and the books stay in the air, enlarged and detached,
// still held. A later press is refused, but the drag and release still reach them: they
// move again and, dropped on the idle man, they are taken.
TEST_F(Level20, AnItemReleasedDuringALiftStaysHeldUntilALaterRelease) {
    Level_20_Object& books = Item("Books");
    Vec3 startScale = books.transform().localScale();
    game.PressOn("Books");
    ASSERT_TRUE(books.isDrag);
    Level().ManInAction(Item("Apple").myItem, false, 0);
    ASSERT_TRUE(Level().isManInMovement);
    game.MoveTo(game.ScreenPointOf("Man"));
    Vec3 heldAt = books.transform().position();
    game.Release();
    game.Advance(0.5);

    EXPECT_TRUE(books.isDrag);
    EXPECT_FALSE(books.isPlaced);
    EXPECT_FALSE(books.isReturning);
    EXPECT_EQ(books.transform().parent(), nullptr);
    EXPECT_NEAR(books.transform().localScale().x, startScale.x * 1.1f, 1e-4f);
    EXPECT_NEAR((books.transform().position() - heldAt).Length(), 0, 1e-4f);

    game.Advance(kLiftSeconds);
    ASSERT_FALSE(Level().isManInMovement);
    ASSERT_EQ(Level().totalSteps, 1);
    game.PressOn("Books");
    game.MoveTo(game.ScreenPointOf("Girl"));
    EXPECT_GT((books.transform().position() - heldAt).Length(), 1.0f) << "the drag moves them";
    game.MoveTo(game.ScreenPointOf("Man"));
    game.Release();
    EXPECT_TRUE(books.isPlaced);
    game.Advance(kLiftSeconds);
    EXPECT_EQ(Level().totalSteps, 2);
}

// Pressed during a lift, an item is not taken: it shakes where it lies with the refusal
// sound and comes to rest exactly there.
TEST_F(Level20, AnItemPressedDuringALiftShakesInPlace) {
    game.Drag("Apple", "Man");
    ASSERT_TRUE(Level().isManInMovement);
    Level_20_Object& brick = Item("Brick");
    Vec3 restAt = brick.transform().localPosition();
    int refusals = game.StartsOf("Drag End Fail");
    game.PressOn("Brick");
    EXPECT_FALSE(brick.isDrag);
    EXPECT_EQ(game.StartsOf("Drag End Fail"), refusals + 1);
    game.Frames(4);
    EXPECT_GT(std::abs(brick.transform().localPosition().x - restAt.x), 0.01f);
    game.Release();
    game.Advance(0.5);
    EXPECT_NEAR((brick.transform().localPosition() - restAt).Length(), 0, 1e-4f);
}

// The girl's eyes close for half a second every 2.5 s, from the start on and still after
// the level is lost, behind the lose screen.
TEST_F(Level20, TheGirlBlinksForTheWholeLifeOfTheLevel) {
    const Ref<SceneObject>& eyes = Level().Girl_blink_Obj;
    game.Advance(1.9);
    EXPECT_FALSE(eyes->activeSelf());
    game.Advance(0.2);
    EXPECT_TRUE(eyes->activeSelf());
    game.Advance(0.5);
    EXPECT_FALSE(eyes->activeSelf());
    game.Drag("Beans", "Man");
    game.Advance(5);
    ASSERT_TRUE(game.IsActive("LoseScreen"));
    std::vector<bool> seen;
    for (int i = 0; i < 30; ++i) {
        game.Advance(0.1);
        seen.push_back(eyes->activeSelf());
    }
    EXPECT_NE(std::count(seen.begin(), seen.end(), true), 0);
    EXPECT_NE(std::count(seen.begin(), seen.end(), false), 0);
}

}  // namespace
}  // namespace ts
