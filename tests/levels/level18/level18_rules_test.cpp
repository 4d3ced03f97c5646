#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "game/core/hint_step.h"
#include "game/levels/level18/level_18.h"
#include "game/levels/level18/level_18_object.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_18";
const char* const kThings[] = {"Banana",      "Soap", "Ice",     "Trimmer", "Skateboard",
                               "RollerSkate", "Ball", "Feather", "Rope",    "Bubbles"};

// An angle in degrees, from -180 to 180.
float SignedAngle(float degrees) {
    return std::fmod(degrees + 540.0f, 360.0f) - 180.0f;
}

class Level18 : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayLevelInEverySlot(game.engine(), "Level_18");
        game.LoadScene("GamePlay");
    }
    Level_18& Level() { return game.Get<Level_18>(kLevel); }
    Level_18_Object& Item(const std::string& name) {
        return game.Get<Level_18_Object>(kLevel + "/" + name);
    }
    // The clips started since the first `from` of them.
    std::vector<std::string> ClipsSince(std::size_t from) const {
        std::vector<std::string> all = game.ClipsStarted();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }
    static bool Has(const std::vector<std::string>& clips, const std::string& clip) {
        for (const std::string& started : clips)
            if (started == clip) return true;
        return false;
    }
    // Gives the boy the first `count` things in hint order, each fall played out.
    void GiveThings(int count) {
        for (int i = 0; i < count; ++i) {
            if (std::string(kThings[i]) == "Trimmer") game.Tap("Box");
            game.Drag(kThings[i], "Boy");
            game.Advance(1.6);
        }
        ASSERT_EQ(Level().totalSteps, count);
    }

    GameHarness game;
};

// The eyes close for 0.5 s every 2.5 s from 3 s in, and the help voice is heard once, with
// the second blink, 5.5 s after the start.
TEST_F(Level18, TheBoyBlinksAndAsksForHelpWithHisSecondBlink) {
    SceneObject& eyes = game.Find(kLevel + "/Boy/StandBoy/EyeBlink");
    const double frame = game.session().frameTime();
    std::vector<double> changes;
    double helpAt = -1;
    bool shown = eyes.activeSelf();
    double t = 0;
    while (t < 14) {
        game.Frames(1);
        t += frame;
        if (eyes.activeSelf() != shown) {
            shown = eyes.activeSelf();
            changes.push_back(t);
        }
        if (helpAt < 0 && game.StartsOf("Make Me Fall") > 0) helpAt = t;
    }
    ASSERT_GE(changes.size(), 8u);
    const double slack = 2 * frame;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        double expected = 3 + 2.5 * static_cast<double>(i / 2) + (i % 2 == 1 ? 0.5 : 0);
        EXPECT_NEAR(changes[i], expected, slack) << "change " << i;
    }
    EXPECT_NEAR(helpAt, 5.5, slack);
    EXPECT_EQ(game.StartsOf("Make Me Fall"), 1);
}

// Each fall begins with the voice of its hint step and ends, once the boy stands, with an
// entry of the three standing-up lines picked by the step modulo three: the feather, step
// 7, gets the second one.
TEST_F(Level18, EachFallHasItsVoiceAndTheStandingUpLinesWrap) {
    struct Case {
        int step;
        const char* fallVoice;
        const char* backVoice;
    };
    const Case cases[] = {
        {0, "Whoa A Banana", "I Am Okay"}, {1, "Slippery Soap", "Again"},
        {2, "Icy Floor", "That Was Fun"},  {3, "My Hair", "I Am Okay"},
        {4, "Skate Away", "Again"},        {5, "Rolling", "That Was Fun"},
        {6, "Oof A Ball", "I Am Okay"},    {7, "It Tickles", "Again"},
    };
    game.Advance(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(kThings[c.step]);
        if (std::string(kThings[c.step]) == "Trimmer") game.Tap("Box");
        std::size_t before = game.ClipsStarted().size();
        game.Drag(kThings[c.step], "Boy");
        game.Advance(0.1);
        EXPECT_TRUE(Has(ClipsSince(before), c.fallVoice));
        EXPECT_FALSE(Has(ClipsSince(before), c.backVoice));
        game.Advance(1.5);
        EXPECT_TRUE(Has(ClipsSince(before), "Slip"));
        EXPECT_TRUE(Has(ClipsSince(before), c.backVoice));
        EXPECT_EQ(Level().totalSteps, c.step + 1);
    }
}

// The falling boy starts where the standing one stood, upright, and passes exactly
// through the point and angle of each of his four moves; the slip is heard a quarter
// second in.
TEST_F(Level18, TheFallingBoyTumblesThroughItsFourMoves) {
    const Transform& boy = game.Find(kLevel + "/Boy/FallBoy").transform();
    game.Drag("Soap", "Boy");
    game.Frames(2);
    EXPECT_NEAR(boy.localPosition().Length(), 0, 1e-5f);
    EXPECT_NEAR(SignedAngle(boy.localEulerAngles().z), 0, 1e-3f);
    EXPECT_EQ(game.StartsOf("Slip"), 0);
    game.Advance(Level_18::kBeforeSlipSeconds);
    EXPECT_EQ(game.StartsOf("Slip"), 1);
    std::vector<Vec3> places;
    std::vector<float> angles;
    for (int frame = 0; frame < 90; ++frame) {
        game.Frames(1);
        places.push_back(boy.localPosition());
        angles.push_back(SignedAngle(boy.localEulerAngles().z));
    }
    for (const Level_18::FallMove& move : Level_18::kFallMoves) {
        SCOPED_TRACE(move.to.y);
        bool passed = false;
        for (std::size_t i = 0; i < places.size(); ++i)
            passed = passed || ((places[i] - move.to).Length() < 1e-3f &&
                                std::abs(angles[i] - move.angle) < 0.05f);
        EXPECT_TRUE(passed);
    }
}

// A thing pressed while the boy falls shakes where it lies with the refusal sound and
// comes to rest exactly there. One held when a fall begins is not let go by its release:
// it stays in the air, held, until a later drag and release take it to the standing boy.
TEST_F(Level18, ThingsWaitForTheBoyToStandAgain) {
    game.Drag("Banana", "Boy");
    ASSERT_TRUE(Level().isManInMovement);
    Level_18_Object& soap = Item("Soap");
    Vec3 restAt = soap.transform().localPosition();
    int refusals = game.StartsOf("Drag End Fail");
    game.PressOn("Soap");
    EXPECT_FALSE(soap.isDrag);
    EXPECT_EQ(game.StartsOf("Drag End Fail"), refusals + 1);
    game.Frames(4);
    EXPECT_GT(std::abs(soap.transform().localPosition().x - restAt.x), 0.01f);
    game.Release();
    game.Advance(1.6);
    EXPECT_NEAR((soap.transform().localPosition() - restAt).Length(), 0, 1e-4f);
    ASSERT_FALSE(Level().isManInMovement);

    game.PressOn("Soap");
    ASSERT_TRUE(soap.isDrag);
    // The boy falls by a scene event while the soap is held.
    Level().ManInAction(Ref<SceneObject>(), kNoHintStep);
    ASSERT_TRUE(Level().isManInMovement);
    Vec3 heldAt = soap.transform().position();
    game.Release();
    EXPECT_TRUE(soap.isDrag);
    EXPECT_FALSE(soap.isPlaced);
    EXPECT_EQ(soap.transform().parent(), nullptr);
    EXPECT_NEAR((soap.transform().position() - heldAt).Length(), 0, 1e-4f);
    game.Advance(1.6);
    ASSERT_FALSE(Level().isManInMovement);
    // Still held, it refuses a new press, but the drag and release of that press reach it.
    game.PressOn("Soap");
    game.MoveTo(game.ScreenPointOf("Boy"));
    game.Release();
    EXPECT_TRUE(soap.isPlaced);
    game.Advance(1.6);
    EXPECT_EQ(Level().totalSteps, 3);
}

// The hair is cut a second after the trimmer is taken and never grows back, even when
// another thing marked as a trimmer comes later.
TEST_F(Level18, TheTrimmedHairStaysTrimmed) {
    game.Tap("Box");
    game.Drag("Trimmer", "Boy");
    game.Advance(0.95);
    EXPECT_FALSE(Level().isTrimmer);
    game.Advance(0.1);
    EXPECT_TRUE(Level().isTrimmer);
    game.Advance(0.6);
    Item("Soap").isTrimmer = true;
    game.Drag("Soap", "Boy");
    game.Advance(2.5);
    EXPECT_TRUE(Level().isTrimmer);
    EXPECT_TRUE(game.Find(kLevel + "/Boy/StandBoy/Head_Trimmered").activeSelf());
    EXPECT_FALSE(game.Find(kLevel + "/Boy/StandBoy/Head_Simple").activeSelf());
    EXPECT_TRUE(game.Find(kLevel + "/Boy/FallBoy/Head_Trimmered").activeSelf());
    EXPECT_FALSE(game.Find(kLevel + "/Boy/FallBoy/Head_Simple").activeSelf());
}

// After the winning fall the boy stays out of the picture and busy: the socket can no
// longer be tapped, and no help shows however long the win screen waits.
TEST_F(Level18, AfterTheWinNothingReactsAndNoHelpShows) {
    GiveThings(10);
    EXPECT_TRUE(Level().isWin);
    EXPECT_TRUE(Level().isManInMovement);
    EXPECT_FALSE(game.Find(kLevel + "/Boy/StandBoy").activeSelf());
    EXPECT_LT(game.Find(kLevel + "/Boy/FallBoy").transform().position().y,
              Camera::Main()->transform().position().y - 9.6f);
    game.Advance(15);
    EXPECT_FALSE(Level().isDeath);
    for (const HelpIndicatorID& help : Level().helpIndicatorIDs)
        EXPECT_FALSE(help.indicator->activeSelf()) << help.indicator->name();
    EXPECT_TRUE(game.IsActive("WinScreen"));
}

// Everything the player touches lies between the HUD's bands: 5.6 around the camera.
TEST_F(Level18, EveryColliderStaysBetweenTheHudBands) {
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
