#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/level_hints.h"
#include "game/levels/level14/level_14.h"
#include "game/levels/level14/level_14_click_open.h"
#include "tests/game/support/game_harness.h"

// What the scenarios cannot see of the packing level: where the strip stands as the
// treasures land, the size they take in their boxes, what the thief says, the guitar's one
// voice line, the timing of the win screen and the layout between the HUD's bands.
namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_14";
const std::string kContent = kLevel + "/Strip/Band/Content";
// Reachable from the start, in the order played here.
const char* const kFreeTreasures[] = {"Crown", "Trophy", "Vase",  "Painting",
                                      "Watch", "Camera", "Laptop"};
// From the tap until the bar shows the step, and a frame more.
constexpr double kPackSeconds = 1.2 + 0.05;
constexpr float kBandShare = 400.0f / 1920.0f;

class Level14 : public ::testing::Test {
  protected:
    void SetUp() override { game.LoadScene("GamePlay"); }
    Level_14& Level() { return game.Get<Level_14>(kLevel); }
    float ContentX() { return game.Get<RectTransform>(kContent).anchoredPosition.x; }
    std::vector<std::string> ClipsSince(size_t since) {
        std::vector<std::string> clips = game.ClipsStarted();
        clips.erase(clips.begin(), clips.begin() + static_cast<long>(since));
        return clips;
    }
    static bool Has(const std::vector<std::string>& clips, const std::string& name) {
        return std::find(clips.begin(), clips.end(), name) != clips.end();
    }
    static Rect PlayArea() {
        Rect view = Camera::Main()->WorldRect();
        float band = view.height * kBandShare;
        return {view.x, view.y + band, view.width, view.height - 2 * band};
    }

    GameHarness game{"Level_14"};
};

// Each treasure lands in the next box with the strip one box further left from the fourth
// on, says its own line as it lands, and takes the height of the box picture there.
TEST_F(Level14, TreasuresLandInTurnWithTheStripScrollingAndTheirOwnLines) {
    Level_14& level = Level();
    const float inBox = game.Get<SpriteRenderer>(kLevel + "/ItemInBox").size.y;
    const float expectedX[] = {0, 0, 0, -120, -240, -360, -480};
    for (int i = 0; i < 7; ++i) {
        const std::string name = kFreeTreasures[i];
        SCOPED_TRACE(name);
        auto& target = game.Get<Level_14_ClickOpen>(kLevel + "/" + name);
        const size_t before = game.ClipsStarted().size();
        game.Tap(name);
        game.Advance(kPackSeconds);
        EXPECT_EQ(level.totalSteps, i + 1);
        EXPECT_FLOAT_EQ(ContentX(), expectedX[i]);
        const Transform& item = target.transform();
        EXPECT_EQ(item.parent(), level.allBoxesItems[static_cast<size_t>(i)]->GetChild(0));
        EXPECT_LT(item.localPosition().Length(), 1e-4f);
        const SpriteRenderer& picture = *target.object().GetComponent<SpriteRenderer>();
        EXPECT_NEAR(picture.bounds().height, inBox, 0.02f) << "as tall as the box picture";
        EXPECT_EQ(picture.sortingOrder, Level_14::kPackedOrder) << "below the result screens";
        std::vector<std::string> clips = ClipsSince(before);
        EXPECT_TRUE(
            Has(clips, level.stepsVoices[static_cast<size_t>(target.myHintNumberValue)]->name));
    }
}

// The guitar plays a tune on every tap; its voice line comes once.
TEST_F(Level14, TheGuitarsVoiceLinePlaysOnceHoweverOftenItIsTapped) {
    const size_t before = game.ClipsStarted().size();
    for (int i = 0; i < 3; ++i) {
        game.Tap("Guitar");
        game.Advance(0.6);
    }
    std::vector<std::string> clips = ClipsSince(before);
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "Shh Too Loud"), 1);
    long tunes = std::count_if(clips.begin(), clips.end(),
                               [](const std::string& c) { return c.rfind("Guitar Tune", 0) == 0; });
    EXPECT_EQ(tunes, 3);
    EXPECT_EQ(Level().totalSteps, 0);
}

// The win screen is asked for 1.5 s after the last treasure lands, and shows after its own
// second.
TEST_F(Level14, TheWinScreenFollowsTheLastLandingAfterTheGirlBeams) {
    for (const char* name : kFreeTreasures) {
        game.Tap(name);
        game.Advance(kPackSeconds);
    }
    game.Drag("Bone", "Dog");
    game.Drag("Key", kLevel + "/Lock/Zone");
    game.Advance(0.1);
    game.Tap("Gem");
    game.Advance(kPackSeconds);
    game.Tap("Ring");
    game.Advance(kPackSeconds);
    const size_t before = game.ClipsStarted().size();
    game.Tap("MoneyBag");
    game.Advance(kPackSeconds);
    ASSERT_TRUE(Level().isWin);
    EXPECT_TRUE(game.IsActive(kLevel + "/Girl/Happy"));
    EXPECT_FLOAT_EQ(ContentX(), -840);
    game.Advance(0.5);
    EXPECT_TRUE(Has(ClipsSince(before), "We Did It"));
    game.Advance(1.0 + 0.9);
    EXPECT_FALSE(game.IsActive("WinScreen"));
    game.Advance(0.2);
    EXPECT_TRUE(game.IsActive("WinScreen"));
}

// The trap reels the thief: his sneaking stops and he rocks between -5 and -10 degrees.
TEST_F(Level14, TheTrappedThiefRocksAboutMinusFiveDegrees) {
    for (int i = 0; i < 5; ++i) {
        game.Tap(kFreeTreasures[i]);
        game.Advance(kPackSeconds);
    }
    Transform& thief = game.Find(kLevel + "/Thief").transform();
    game.Tap("Gift");
    game.Advance(0.3);
    const float y = thief.localPosition().y;
    float lowest = 0, highest = -360;
    for (int frame = 0; frame < 60; ++frame) {
        game.Frames(1);
        float z = thief.rotation().EulerAngles().z;
        if (z > 180) z -= 360;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    EXPECT_NEAR(lowest, -10, 0.3f);
    EXPECT_NEAR(highest, -5, 0.3f);
    EXPECT_FLOAT_EQ(thief.localPosition().y, y) << "the sneaking is held";
}

// Every treasure has its own hint line and voice; the trap has neither. Everything the
// player touches lies between the HUD's bands.
TEST_F(Level14, TreasuresHaveTheirOwnLinesAndEverythingTouchedIsInThePlayArea) {
    Level_14& level = Level();
    const Rect area = PlayArea();
    std::set<int> steps;
    std::vector<Collider2D*> colliders =
        game.Find(kLevel).GetComponentsInChildren<Collider2D>(true);
    ASSERT_FALSE(colliders.empty());
    for (Collider2D* collider : colliders) {
        SCOPED_TRACE(collider->object().name());
        EXPECT_TRUE(area.Contains(collider->WorldBounds()));
    }
    for (Level_14_ClickOpen* target :
         game.Find(kLevel).GetComponentsInChildren<Level_14_ClickOpen>(true)) {
        SCOPED_TRACE(target->object().name());
        if (target->useForDeath) {
            EXPECT_EQ(target->myHintNumberValue, kNoHintStep);
            continue;
        }
        ASSERT_TRUE(target->useForStep);
        ASSERT_GE(target->myHintNumberValue, 0);
        ASSERT_LT(static_cast<size_t>(target->myHintNumberValue), level.stepsVoices.size());
        EXPECT_TRUE(steps.insert(target->myHintNumberValue).second);
    }
    EXPECT_EQ(static_cast<int>(steps.size()), level.maxTotalSteps);
    EXPECT_EQ(game.Get<Level_Hints>(kLevel).allHints.size(), steps.size());
    EXPECT_GE(level.allBoxesItems.size(), static_cast<size_t>(level.maxTotalSteps));
}

}  // namespace
}  // namespace ts
