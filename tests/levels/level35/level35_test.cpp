#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/particle_effect.h"
#include "game/core/game_manager.h"
#include "game/hud/level_timer.h"
#include "game/levels/level35/level_35.h"
#include "game/levels/level35/level_35_object.h"
#include "tests/game/support/game_harness.h"

// What the scenarios cannot see of the sinking girl: how deep the chest is and how fast it
// goes, the help call, the drowning sound stopping and starting, the pirate sailing in, the
// level's own splash, and the countdown during a heavy thing's wait.
namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_35";
const std::string kGirl = kLevel + "/Treasure/GirlPanel";
// A drag takes 0.3 s and the frame of its release.
constexpr double kDragSeconds = 0.35;
constexpr float kNear = 0.01f;
// The HUD's 400-pixel bands, in reference pixels of the 1920 the camera's height spans.
constexpr float kBandShare = 400.0f / 1920.0f;

class Level35 : public ::testing::Test {
  protected:
    void SetUp() override { game.LoadScene("GamePlay"); }
    Level_35& Level() { return game.Get<Level_35>(kLevel); }
    float ChestY() { return Level().treasureTrans->position().y; }
    bool Started(const std::string& clip, size_t since) {
        std::vector<std::string> clips = game.ClipsStarted();
        return std::find(clips.begin() + static_cast<long>(since), clips.end(), clip) !=
               clips.end();
    }
    // A good thing dropped on her and her scene played to its end.
    void Help(const std::string& item) {
        game.Drag(kLevel + "/" + item, kGirl);
        game.Advance(2.05);
    }

    GameHarness game{"Level_35"};
};

TEST_F(Level35, SheCallsForHelpFiveSecondsInWhateverThePlayerDoes) {
    const std::string help = Level().helpClip->name;
    game.Drag(kLevel + "/Ring", kGirl);
    game.Advance(4.5 - kDragSeconds);
    EXPECT_FALSE(Started(help, 0));
    game.Advance(0.6);
    EXPECT_TRUE(Started(help, 0));
}

// From the top the chest goes down 0.2 a second, stops at the bottom 5 s later, and that
// fails nothing; a higher start is pulled down to the top at once.
TEST_F(Level35, TheChestSinksSteadilyToTheBottomAndStaysThere) {
    Level_35& level = Level();
    EXPECT_NEAR(ChestY(), Level_35::kTopY, kNear);
    game.Advance(2.5);
    EXPECT_NEAR(ChestY(), Level_35::kTopY - 0.5f, kNear);
    game.Advance(3);
    EXPECT_FLOAT_EQ(ChestY(), Level_35::kBottomY);
    game.Advance(10);
    EXPECT_FLOAT_EQ(ChestY(), Level_35::kBottomY);
    EXPECT_FALSE(level.isDeath);

    Vec3 high = level.treasureTrans->position();
    high.y = 3;
    level.treasureTrans->SetPosition(high);
    game.Frames(1);
    EXPECT_FLOAT_EQ(ChestY(), Level_35::kTopY);
}

// However deep she was, a good thing brings the chest back to the top in 1.5 s after it
// shows; the sinking waits meanwhile, the drowning sound is off, and it starts again with
// the sinking once the step has counted.
TEST_F(Level35, AGoodThingLiftsHerFromTheBottomToTheTop) {
    Level_35& level = Level();
    AudioSource& drowning = *level.drowningClip;
    game.Advance(6);
    ASSERT_FLOAT_EQ(ChestY(), Level_35::kBottomY);
    ASSERT_TRUE(drowning.isPlaying());
    game.Drag(kLevel + "/Whale", kGirl);
    EXPECT_FALSE(drowning.isPlaying());
    EXPECT_TRUE(level.isManInMovement);
    game.Advance(Level_35::kShowSeconds + Level_35::kRiseSeconds / 2 - 0.05);
    EXPECT_NEAR(ChestY(), (Level_35::kBottomY + Level_35::kTopY) / 2, 0.05f) << "halfway";
    game.Advance(Level_35::kRiseSeconds / 2 + 0.1);
    EXPECT_FLOAT_EQ(ChestY(), Level_35::kTopY);
    EXPECT_EQ(level.totalSteps, 0);
    game.Advance(Level_35::kHoldSeconds);
    EXPECT_EQ(level.totalSteps, 1);
    EXPECT_FALSE(level.isManInMovement);
    EXPECT_TRUE(drowning.isPlaying());
    game.Advance(1);
    EXPECT_NEAR(ChestY(), Level_35::kTopY - Level_35::kSinkPerSecond, 0.02f);
}

// The win silences the sea and the drowning sound, which the last scene still starts
// again; the pirate ship sails 2.5 to the right, then his picture shows.
TEST_F(Level35, TheTenthThingBringsThePirateInOverASilentSea) {
    Level_35& level = Level();
    game.Tap(kLevel + "/Gift");
    game.Tap(kLevel + "/Cloud");
    game.Advance(0.6);
    for (const char* item :
         {"Ring", "Log", "Balloon", "Canoe", "Dolphin", "Turtle", "Parachute", "Ball", "Duck"})
        Help(item);
    ASSERT_EQ(level.totalSteps, 9);
    const float shipFrom = level.pirateTrans->localPosition().x;
    game.Drag(kLevel + "/Whale", kGirl);
    game.Advance(2.05);
    ASSERT_TRUE(level.isWin);
    EXPECT_TRUE(game.Get<Level_Timer>(kLevel).isLevelFinished);
    EXPECT_FLOAT_EQ(level.bgClip->volume, 0);
    EXPECT_FLOAT_EQ(level.drowningClip->volume, 0);
    EXPECT_TRUE(level.drowningClip->isPlaying()) << "started again, but silent";
    EXPECT_TRUE(level.girlHappy->activeSelf());
    game.Advance(Level_35::kPirateSeconds + 0.05);
    EXPECT_NEAR(level.pirateTrans->localPosition().x, shipFrom + Level_35::kPirateShift, kNear);
    EXPECT_FALSE(level.pirateScene->activeSelf());
    game.Advance(Level_35::kPirateLeadSeconds - Level_35::kPirateSeconds);
    EXPECT_TRUE(level.pirateScene->activeSelf());
}

// A heavy thing other than the rock waits 2 s on her: the countdown still runs and may
// offer its revive meanwhile; then the chest goes down to the depths and the level fails.
TEST_F(Level35, DuringAHeavyThingsWaitTheCountdownCanStillOfferItsRevive) {
    Level_35& level = Level();
    Level_Timer& timer = game.Get<Level_Timer>(kLevel);
    ASSERT_TRUE(game.AdvanceUntil([&] { return timer.start; }, 10)) << "the countdown runs";
    game.Drag(kLevel + "/Anchor", kGirl);
    timer.timerTime = 1;
    game.Advance(1.2);
    EXPECT_TRUE(game.IsActive("/HUD/RevivePanel"));
    EXPECT_FALSE(level.isDeath);
    EXPECT_FALSE(timer.isLevelFinished);
    game.Advance(1);
    EXPECT_TRUE(level.isDeath);
    EXPECT_TRUE(timer.isLevelFinished);
    EXPECT_FLOAT_EQ(level.drowningClip->volume, 0);
    game.Advance(Level_35::kDrownSeconds);
    EXPECT_FLOAT_EQ(ChestY(), Level_35::kDrownedY);
}

// A tap on the open sea splashes the level's own drops where it landed, not the play
// scene's shared effect; a tap on a thing splashes nothing.
TEST_F(Level35, ATapOnTheOpenSeaSplashesTheLevelsOwnDrops) {
    ParticleEffect& splash = game.Get<ParticleEffect>(kLevel + "/Splash");
    ASSERT_EQ(Level().clickFx.get(), &splash);
    ASSERT_NE(GameManager::Instance()->clickFx.get(), &splash);
    game.Tap(kLevel + "/Duck");
    EXPECT_FALSE(splash.isPlaying());
    game.TapAtWorld({3.5f, 1.5f});
    EXPECT_TRUE(splash.isPlaying());
    EXPECT_NEAR(splash.transform().position().x, 3.5f, kNear);
    EXPECT_NEAR(splash.transform().position().y, 1.5f, kNear);
}

// A press on a thing while her scene plays shakes it where it lies with the refusal sound
// and picks nothing up; under a blocking panel nothing answers at all.
TEST_F(Level35, APressDuringHerSceneShakesTheThingWithTheRefusalSound) {
    struct Case {
        const char* what;
        bool underPanel;
        bool answers;
    };
    const Case cases[] = {
        {"while her scene plays", false, true},
        {"under the pause panel as well", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.LoadScene("GamePlay");
        game.Drag(kLevel + "/Ring", kGirl);
        if (c.underPanel) game.Find("/HUD/PausePanel").SetActive(true);
        Level_35_Object& log = game.Get<Level_35_Object>(kLevel + "/Log");
        const Vec3 rest = log.transform().position();
        const size_t clips = game.ClipsStarted().size();
        game.Tap(kLevel + "/Log");
        EXPECT_FALSE(log.isDrag);
        EXPECT_EQ(Started(Level().DragEndFail->name, clips), c.answers);
        game.Frames(2);
        EXPECT_EQ((log.transform().position() - rest).Length() > 1e-4f, c.answers) << "shaking";
        game.Advance(1);
        EXPECT_NEAR((log.transform().position() - rest).Length(), 0, 1e-4f) << "back at rest";
    }
}

// Everything the player presses (the fifteen things, the gift and the cloud) lies between
// the HUD's bands, clear of the others and of the girl, wherever the chest floats.
TEST_F(Level35, EverythingThePlayerPressesLiesApartBetweenTheBands) {
    game.Tap(kLevel + "/Gift");
    game.Tap(kLevel + "/Cloud");
    game.Frames(1);
    const Rect view = Camera::Main()->WorldRect();
    const float band = view.height * kBandShare;
    const Rect area{view.x, view.y + band, view.width, view.height - 2 * band};
    const Collider2D& girlZone = game.Get<BoxCollider2D>(kGirl);
    std::vector<Rect> taken;
    std::vector<Rect> pressed;
    for (Collider2D* collider : game.Find(kLevel).GetComponentsInChildren<Collider2D>(true)) {
        const SceneObject& owner = collider->object();
        if (!owner.GetComponent<Level_35_Object>() && owner.name() != "Gift" &&
            owner.name() != "Cloud")
            continue;
        SCOPED_TRACE(owner.name());
        const Rect zone = collider->WorldBounds();
        EXPECT_TRUE(area.Contains(zone));
        EXPECT_FALSE(zone.Overlaps(girlZone.WorldBounds()));
        pressed.push_back(zone);
        // The gift and the cloud lie over what they hide, which shows once they are gone.
        const bool hidden = owner.name() == "Balloon" || owner.name() == "Parachute";
        if (!hidden && owner.name() != "Gift" && owner.name() != "Cloud") {
            for (const Rect& other : taken) EXPECT_FALSE(zone.Overlaps(other));
            taken.push_back(zone);
        }
    }
    EXPECT_EQ(taken.size(), 13u);
    game.Advance(6);
    ASSERT_FLOAT_EQ(ChestY(), Level_35::kBottomY);
    for (const Rect& zone : pressed) EXPECT_FALSE(zone.Overlaps(girlZone.WorldBounds()));
}

}  // namespace
}  // namespace ts
