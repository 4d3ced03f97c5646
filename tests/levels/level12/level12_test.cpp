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
#include "game/hud/level_hints.h"
#include "game/levels/level12/level_12.h"
#include "game/levels/level12/level_12_object.h"
#include "tests/game/support/game_harness.h"

// What the scenarios cannot see of the climbing level: where the man climbs to and what he
// says, the camera drawing back, where the things lie in the view it draws back to, and how
// a thing the level refuses answers a press.
namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_12";
// The eight climbs in the order played here: each thing and the feet object it shows.
const char* const kClimbs[] = {"Box",    "Books",    "Chair",  "FurCoat",
                               "Bucket", "Suitcase", "Bricks", "Wheel"};
// The opening's two pictures (1 s each) and the camera's 1 s, and a frame more.
constexpr double kOpeningSeconds = 3.05;
// The HUD's 400-pixel bands, in reference pixels of the 1920 the camera's height spans.
constexpr float kBandShare = 400.0f / 1920.0f;

bool Near(Vec3 a, Vec3 b) {
    return (a - b).Length() < 1e-3f;
}

class Level12 : public ::testing::Test {
  protected:
    void SetUp() override { game.LoadScene("GamePlay"); }
    Level_12& Level() { return game.Get<Level_12>(kLevel); }
    Level_12_Object& Item(const std::string& name) {
        return game.Get<Level_12_Object>(kLevel + "/" + name);
    }
    Transform& Man() { return game.Find(kLevel + "/Man").transform(); }
    std::vector<Level_12_Object*> Items() {
        return game.Find(kLevel).GetComponentsInChildren<Level_12_Object>(true);
    }
    // The clips started since `since` (a count of ClipsStarted).
    std::vector<std::string> ClipsSince(size_t since) {
        std::vector<std::string> clips = game.ClipsStarted();
        clips.erase(clips.begin(), clips.begin() + static_cast<long>(since));
        return clips;
    }
    static bool Has(const std::vector<std::string>& clips, const std::string& name) {
        return std::find(clips.begin(), clips.end(), name) != clips.end();
    }
    // The part of the camera's view between the HUD's bands.
    static Rect PlayArea() {
        Rect view = Camera::Main()->WorldRect();
        float band = view.height * kBandShare;
        return {view.x, view.y + band, view.width, view.height - 2 * band};
    }

    GameHarness game{"Level_12"};
};

TEST_F(Level12, TheCameraDrawsBackToTwiceItsSizeAfterTheManDropsOffTheWall) {
    Camera& camera = *Camera::Main();
    const float fitted = camera.orthographicSize;
    EXPECT_FALSE(game.Find(kLevel + "/Man").activeSelf());
    game.Advance(2.05);
    EXPECT_TRUE(game.Find(kLevel + "/Man").activeSelf());
    EXPECT_GT(camera.orthographicSize, fitted);
    EXPECT_LT(camera.orthographicSize, fitted * 1.5f) << "the zoom has only begun";
    game.Advance(1.0);
    EXPECT_FLOAT_EQ(camera.orthographicSize, fitted * Level_12::kZoomFactor);
    EXPECT_TRUE(Near(camera.transform().localPosition(), Level_12::kCameraPlace));
}

// In the wider view everything the player touches lies between the HUD's bands, the
// things apart from each other and from the man, their help hands and the top too.
TEST_F(Level12, EverythingThePlayerTouchesLiesInTheWiderViewBetweenTheBands) {
    game.Advance(kOpeningSeconds);
    const Rect area = PlayArea();
    const Rect man = game.Get<BoxCollider2D>(kLevel + "/Man").WorldBounds();
    EXPECT_TRUE(area.Contains(man));
    EXPECT_TRUE(area.Contains(game.Find(kLevel + "/WinPoint").transform().position().xy()));
    std::vector<Rect> taken{man};
    for (Level_12_Object* item : Items()) {
        SCOPED_TRACE(item->object().name());
        Rect zone = item->object().GetComponent<CircleCollider2D>()->WorldBounds();
        EXPECT_TRUE(area.Contains(zone));
        for (const Rect& other : taken) EXPECT_FALSE(zone.Overlaps(other));
        taken.push_back(zone);
    }
    for (const HelpIndicatorID& help : Level().helpIndicatorIDs) {
        SCOPED_TRACE(help.indicator->name());
        EXPECT_TRUE(area.Contains(help.indicator->GetComponent<SpriteRenderer>()->bounds()));
    }
}

// Each climbing thing names its own hint line, which also picks what the man says, and
// shows its own picture under his feet; the traps report nothing and say nothing.
TEST_F(Level12, EveryClimbingThingHasItsOwnHintLineVoiceAndFeetPicture) {
    Level_12& level = Level();
    const auto& lines = game.Get<Level_Hints>(kLevel).allHints;
    ASSERT_EQ(static_cast<int>(lines.size()), level.maxTotalSteps);
    ASSERT_GT(level.allVoiceOvers.size(), static_cast<size_t>(Level_12::kWinVoice));
    std::set<int> steps;
    std::set<const SceneObject*> feet;
    int traps = 0;
    for (Level_12_Object* item : Items()) {
        SCOPED_TRACE(item->object().name());
        ASSERT_TRUE(item->myFeetObject);
        EXPECT_EQ(item->myFeetObject->transform().parent(), &Man()) << "climbs with him";
        EXPECT_TRUE(feet.insert(item->myFeetObject.get()).second);
        if (item->isForDeath) {
            ++traps;
            EXPECT_EQ(item->myHintNumberValue, kNoHintStep);
            continue;
        }
        EXPECT_GE(item->myHintNumberValue, 0);
        EXPECT_LT(item->myHintNumberValue, Level_12::kWinVoice);
        EXPECT_TRUE(level.allVoiceOvers[static_cast<size_t>(item->myHintNumberValue)]);
        EXPECT_TRUE(steps.insert(item->myHintNumberValue).second);
    }
    EXPECT_EQ(static_cast<int>(steps.size()), level.maxTotalSteps);
    EXPECT_EQ(traps, 2);
}

// Seven climbs lift him by the same small step over 1 s each, saying the line of the
// thing's hint step; the eighth takes him to the top over 2 s and wins, and the win line
// follows 0.75 s into the win.
TEST_F(Level12, SevenSmallClimbsThenTheEighthStraightToTheTop) {
    game.Advance(kOpeningSeconds);
    Level_12& level = Level();
    for (int climb = 0; climb < 8; ++climb) {
        const std::string name = kClimbs[climb];
        SCOPED_TRACE(name);
        const int line = Item(name).myHintNumberValue;
        const Vec3 from = Man().position();
        const size_t clips = game.ClipsStarted().size();
        game.Drag(kLevel + "/" + name, kLevel + "/Man");
        ASSERT_TRUE(level.isManInMovement);
        EXPECT_TRUE(Has(ClipsSince(clips), level.allVoiceOvers[static_cast<size_t>(line)]->name));
        if (climb < Level_12::kSmallClimbs) {
            game.Advance(Level_12::kClimbSeconds + 0.05);
            EXPECT_TRUE(Near(Man().position(), from + Level_12::kClimbStep));
            EXPECT_FALSE(level.isManInMovement);
            EXPECT_EQ(level.totalSteps, climb + 1);
            continue;
        }
        const Vec3 top = level.winPoint->position();
        game.Advance(Level_12::kTopClimbSeconds / 2);
        EXPECT_TRUE(Near(Man().position(), (from + top) * 0.5f)) << "halfway, at an even pace";
        EXPECT_EQ(level.totalSteps, climb);
        game.Advance(Level_12::kTopClimbSeconds / 2 + 0.05);
        EXPECT_TRUE(Near(Man().position(), top));
    }
    EXPECT_TRUE(level.isWin);
    const size_t clips = game.ClipsStarted().size();
    game.Advance(Level_12::kWinClipSeconds);
    EXPECT_TRUE(Has(ClipsSince(clips),
                    level.allVoiceOvers[static_cast<size_t>(Level_12::kWinVoice)]->name));
}

// A press the level refuses for now (a trap before five climbs, anything while he climbs)
// shakes the thing where it lies with the refusal sound; it is not picked up. Under a
// blocking panel nothing answers at all.
TEST_F(Level12, APressTheLevelRefusesShakesTheThingWithTheRefusalSound) {
    struct Case {
        const char* what;
        const char* pressed;
        int climbsFirst;  // done before the press
        bool whileClimbing;
        bool underPanel;
        bool answers;
    };
    const Case cases[] = {
        {"the ice cube at once", "Ice", 0, false, false, true},
        {"the banana after four climbs", "Banana", 4, false, false, true},
        {"a thing while he climbs", "Wheel", 1, true, false, true},
        {"the ice cube under the pause panel", "Ice", 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.LoadScene("GamePlay");
        game.Advance(kOpeningSeconds);
        for (int climb = 0; climb < c.climbsFirst; ++climb) {
            game.Drag(kLevel + "/" + kClimbs[climb], kLevel + "/Man");
            if (!c.whileClimbing || climb + 1 < c.climbsFirst)
                game.Advance(Level_12::kClimbSeconds + 0.05);
        }
        if (c.underPanel) game.Find("/HUD/PausePanel").SetActive(true);
        Level_12_Object& item = Item(c.pressed);
        Transform& t = item.transform();
        const Vec3 rest = t.position();
        const size_t clips = game.ClipsStarted().size();
        game.Tap(kLevel + "/" + c.pressed);
        float widest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            game.Frames(1);
            widest = std::max(widest, std::abs(t.position().x - rest.x));
        }
        std::vector<std::string> heard = ClipsSince(clips);
        EXPECT_EQ(Has(heard, "Drag End Fail"), c.answers);
        EXPECT_FALSE(Has(heard, "Drag Start"));
        EXPECT_EQ(widest > Level_12_Object::kShakeReach / 2, c.answers) << "swung " << widest;
        EXPECT_EQ(t.position(), rest);
        EXPECT_FALSE(item.isDrag);
    }
}

}  // namespace
}  // namespace ts
