#include <cmath>
#include <string>

#include "game/core/shake_in_place.h"
#include "play_scene.h"
#include "test_level.h"

// The answer to a press that is not an item's turn: it swings sideways about where it rests
// and ends exactly there, and a shake never fights the player for an item picked up.
namespace ts {
namespace {

constexpr const char* kSocks = "/LevelParent/Level_A/Shelf/Socks";
constexpr Vec2 kShelf{-3, 0};

class ShakeInPlaceTest : public PlayScene {
  protected:
    void SetUp() override {
        PlayScene::SetUp();
        Load("GamePlay");
    }
    TestItem& Socks() { return Script<TestItem>(kSocks); }
};

TEST_F(ShakeInPlaceTest, AnItemSwingsSidewaysAndEndsExactlyWhereItRests) {
    TestItem& socks = Socks();
    Transform& t = socks.transform();
    const Vec3 rest = socks.startPos;
    ShakeInPlace(socks);
    float widest = 0;
    for (int frame = 0; frame < 17; ++frame) {
        runner.StepFrames(1);
        widest = std::fmax(widest, std::fabs(t.localPosition().x - rest.x));
        EXPECT_FLOAT_EQ(t.localPosition().y, rest.y) << "only sideways, frame " << frame;
    }
    EXPECT_GT(widest, 0.05f);
    EXPECT_LT(widest, 0.15f);
    runner.StepFrames(2);
    EXPECT_EQ(t.localPosition(), rest);

    // Begun again from somewhere else, it starts from rest.
    t.SetLocalPosition({rest.x + 1, rest.y, rest.z});
    ShakeInPlace(socks);
    EXPECT_EQ(t.localPosition(), rest);
}

TEST_F(ShakeInPlaceTest, AnItemPickedUpMidShakeStaysWithThePointer) {
    TestItem& socks = Socks();
    ShakeInPlace(socks);
    runner.StepFrames(3);
    PressAt(kShelf);
    ASSERT_TRUE(socks.isDrag);
    MoveTo({0, -2});
    runner.StepFrames(5);  // the shake would still run
    Vec3 held = socks.transform().position();
    EXPECT_NEAR(held.x, 0, 0.2f);
    EXPECT_NEAR(held.y, -2, 0.2f);
}

}  // namespace
}  // namespace ts
