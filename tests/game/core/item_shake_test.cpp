#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "game/core/item_shake.h"
#include "play_scene.h"
#include "test_level.h"

// The answer of a draggable item to a press its level refuses for now.
namespace ts {
namespace {

constexpr const char* kSocks = "/LevelParent/Level_A/Shelf/Socks";
// Longer than any shake.
constexpr int kShakeFrames = 40;

class ItemShakeTest : public PlayScene {
  protected:
    void SetUp() override {
        PlayScene::SetUp();
        Load("GamePlay");
    }
    TestItem& Socks() { return Script<TestItem>(kSocks); }
    // The widest sideways swing from the rest point over `frames` frames, and whether it
    // ever left the line it rests on.
    float WidestSwing(int frames, bool& leftTheLine) {
        const Vec3 rest = Socks().startPos;
        float widest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            runner.StepFrames(1);
            Vec3 at = Socks().transform().localPosition();
            widest = std::max(widest, std::abs(at.x - rest.x));
            if (at.y != rest.y || at.z != rest.z) leftTheLine = true;
        }
        return widest;
    }
};

TEST_F(ItemShakeTest, ItSwingsSidewaysWithinItsReachAndEndsExactlyWhereItRests) {
    const float reaches[] = {kItemShakeReach, 0.3f};
    for (float reach : reaches) {
        SCOPED_TRACE(reach);
        TestItem& socks = Socks();
        ShakeInPlace(socks, reach);
        bool leftTheLine = false;
        float widest = WidestSwing(kShakeFrames, leftTheLine);
        EXPECT_GT(widest, reach * 0.5f);
        EXPECT_LE(widest, reach + 1e-5f);
        EXPECT_FALSE(leftTheLine);
        EXPECT_EQ(socks.transform().localPosition(), socks.startPos);
    }
}

TEST_F(ItemShakeTest, AShakeBegunAgainMidwayStartsFromRest) {
    TestItem& socks = Socks();
    ShakeInPlace(socks);
    runner.StepFrames(4);
    ASSERT_NE(socks.transform().localPosition(), socks.startPos);
    ShakeInPlace(socks);
    EXPECT_EQ(socks.transform().localPosition(), socks.startPos);
    bool leftTheLine = false;
    EXPECT_LE(WidestSwing(kShakeFrames, leftTheLine), kItemShakeReach + 1e-5f);
    EXPECT_EQ(socks.transform().localPosition(), socks.startPos);
}

// Picked up while still shaking, it follows the pointer and nothing else.
TEST_F(ItemShakeTest, AShakeLeavesAnItemPickedUpMeanwhileAlone) {
    TestItem& socks = Socks();
    ShakeInPlace(socks);
    runner.StepFrames(2);
    socks.isDrag = true;
    const Vec3 held{1.5f, 2.5f, 0};
    socks.transform().SetLocalPosition(held);
    runner.StepFrames(kShakeFrames);
    EXPECT_EQ(socks.transform().localPosition(), held);
}

}  // namespace
}  // namespace ts
