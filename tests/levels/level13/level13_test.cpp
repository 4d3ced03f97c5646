#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"
#include "engine/render/sprite_renderer.h"
#include "game/hud/level_hints.h"
#include "game/levels/level13/level_13.h"
#include "game/levels/level13/level_13_object.h"
#include "tests/game/support/game_harness.h"

// What the scenarios cannot see of the beach party: where the boy and the dancers go, where
// each tie ends up, the sounds, the bitten boy's writhing, the scene data's promises, and a
// tying thing that lacks its tie.
namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_13";
// A tie lasts 1 s; the boy's way back and the dancers' step down take 0.1 s more.
constexpr double kTieAndBackSeconds = 1.15;
// The HUD's 400-pixel bands, in reference pixels of the 1920 the camera's height spans.
constexpr float kBandShare = 400.0f / 1920.0f;

bool Near(Vec3 a, Vec3 b) {
    return (a - b).Length() < 1e-3f;
}

class Level13 : public ::testing::Test {
  protected:
    void SetUp() override { game.LoadScene("GamePlay"); }
    Level_13& Level() { return game.Get<Level_13>(kLevel); }
    Level_13_Object& Item(const std::string& name) { return game.Get<Level_13_Object>(Path(name)); }
    std::vector<Level_13_Object*> Items() {
        return game.Find(kLevel).GetComponentsInChildren<Level_13_Object>(true);
    }
    static std::string Path(const std::string& name) {
        if (name == "Belt") return kLevel + "/Boy/Jeans/Belt";
        if (name == "Chain") return kLevel + "/Hole/Chain";
        return kLevel + "/" + name;
    }
    void Drag(const std::string& item, const std::string& onto) {
        game.Drag(Path(item), kLevel + "/" + onto);
    }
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

    GameHarness game{"Level_13"};
};

// The scene keeps what the rules count on: a tie of its own for every tying thing, one
// hint line per thing (the shovel's too, the crab none), the hammock's and the belt's ties
// where the level looks for them, a tied girl with a place for the tie for every dancer,
// and the drop zones as triggers on the layers the things cast against.
TEST_F(Level13, TheSceneGivesEveryTyingThingItsTieLineAndGirl) {
    Level_13& level = Level();
    const auto& lines = game.Get<Level_Hints>(kLevel).allHints;
    std::set<int> steps;
    std::set<const SceneObject*> ties;
    int traps = 0;
    int shovels = 0;
    for (Level_13_Object* item : Items()) {
        SCOPED_TRACE(item->object().name());
        if (item->isForDeath) {
            ++traps;
            EXPECT_EQ(item->myHintNumberValue, kNoHintStep);
            continue;
        }
        EXPECT_TRUE(steps.insert(item->myHintNumberValue).second);
        if (item->ishovel) {
            ++shovels;
            continue;
        }
        ASSERT_TRUE(item->myTie);
        EXPECT_FALSE(item->myTie->activeSelf());
        EXPECT_TRUE(ties.insert(item->myTie.get()).second);
    }
    EXPECT_EQ(traps, 1);
    EXPECT_EQ(shovels, 1);
    EXPECT_EQ(static_cast<int>(ties.size()), level.maxTotalSteps);
    EXPECT_EQ(steps.size(), lines.size());
    EXPECT_EQ(*steps.begin(), 0);
    EXPECT_EQ(*steps.rbegin(), static_cast<int>(lines.size()) - 1);
    EXPECT_EQ(level.hammock, Item("Hammock").myTie);
    EXPECT_EQ(level.belt, Item("Belt").myTie);
    ASSERT_GE(static_cast<int>(level.allDancingGirls.size()), level.maxTotalSteps);
    ASSERT_GE(static_cast<int>(level.allCaughtGirls.size()), level.maxTotalSteps);
    for (const Ref<SceneObject>& girl : level.allCaughtGirls) {
        ASSERT_TRUE(girl);
        EXPECT_GT(girl->transform().childCount(), 0) << girl->name();
    }
    ASSERT_EQ(level.helpIndicatorIDs.size(), 2u);
    EXPECT_EQ(level.helpIndicatorIDs[0].hintVal, Item("Hammock").myHintNumberValue);
    EXPECT_EQ(level.helpIndicatorIDs[1].hintVal, Item("Shovel").myHintNumberValue);
    const Collider2D* floor = game.Find(kLevel + "/DanceFloor").GetComponent<Collider2D>();
    const Collider2D* sand = game.Find(kLevel + "/DigSpot").GetComponent<Collider2D>();
    ASSERT_TRUE(floor && sand);
    EXPECT_TRUE(floor->isTrigger && sand->isTrigger);
    EXPECT_NE(level.panelLayer & (1 << floor->object().layer()), 0);
    EXPECT_NE(level.shovelLayer & (1 << sand->object().layer()), 0);
    EXPECT_EQ(level.panelLayer & (1 << sand->object().layer()), 0);
}

// Everything the player touches lies between the HUD's bands, the things apart from each
// other, and so do the help hands.
TEST_F(Level13, EverythingThePlayerTouchesLiesBetweenTheBands) {
    const Rect area = PlayArea();
    std::vector<Rect> taken;
    for (Level_13_Object* item : Items()) {
        SCOPED_TRACE(item->object().name());
        Rect zone = item->object().GetComponent<Collider2D>()->WorldBounds();
        EXPECT_TRUE(area.Contains(zone));
        for (const Rect& other : taken) EXPECT_FALSE(zone.Overlaps(other));
        taken.push_back(zone);
    }
    for (const char* zone : {"DanceFloor", "DigSpot"})
        EXPECT_TRUE(
            area.Contains(game.Find(kLevel + "/" + zone).GetComponent<Collider2D>()->WorldBounds()))
            << zone;
    for (const HelpIndicatorID& help : Level().helpIndicatorIDs)
        EXPECT_TRUE(area.Contains(help.indicator->GetComponent<SpriteRenderer>()->bounds()))
            << help.indicator->name();
}

// Each tie: the boy dashes to the tying place with the twirl of the rope, is hidden while
// he ties, and is back home 0.1 s after; the tie sits on the tied girl's tie place and the
// dancers stand 0.5 lower. Cloth things rustle when picked up, the others make the usual
// pick-up sound, and the hammock drops its sleeper with a thud at once.
TEST_F(Level13, EachTieTakesTheBoyOverAndStepsTheDancersDown) {
    struct Case {
        const char* item;
        const char* pickUpClip;
        bool thud;
    };
    const Case cases[] = {{"Rope", "Drag Start", false},
                          {"Scarf", "Cloth", false},
                          {"Belt", "Cloth", false},
                          {"Hammock", "Cloth", true}};
    Level_13& level = Level();
    Transform& boy = *level._boyTrans;
    Transform& dancers = *level._dancingGroup;
    const Vec3 home = level._boyActualPosition->position();
    for (int k = 0; k < 4; ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.item);
        const Ref<SceneObject> tie = Item(c.item).myTie;
        const float groupY = dancers.localPosition().y;
        const size_t clips = game.ClipsStarted().size();
        Drag(c.item, "DanceFloor");
        std::vector<std::string> heard = ClipsSince(clips);
        EXPECT_EQ(heard.front(), c.pickUpClip);
        EXPECT_TRUE(Has(heard, "Swish"));
        EXPECT_EQ(Has(heard, "Thud"), c.thud);
        game.Advance(0.1);
        EXPECT_TRUE(Near(boy.position(), level._boyTiePosition->position()));
        game.Advance(0.05);
        EXPECT_FALSE(boy.object().activeSelf());
        game.Advance(kTieAndBackSeconds - 0.15);
        EXPECT_TRUE(boy.object().activeSelf());
        EXPECT_TRUE(Near(boy.position(), home));
        EXPECT_NEAR(dancers.localPosition().y, groupY + Level_13::kGroupDrop, 1e-4f);
        EXPECT_EQ(level.totalSteps, k + 1);
        ASSERT_TRUE(tie->activeSelf());
        EXPECT_EQ(tie->transform().parent(), level.allCaughtGirls[k]->transform().GetChild(0));
        EXPECT_TRUE(Near(tie->transform().localPosition(), Vec3{}));
        EXPECT_TRUE(level.allCaughtGirls[k]->activeSelf());
        EXPECT_FALSE(level.allDancingGirls[k]->activeSelf());
    }
}

// Bitten, the boy tips to -5 degrees in 0.125 s, then writhes between -5 and +5 on the
// spot, a back-and-forth that goes on until the scene ends; he never takes a step again.
TEST_F(Level13, TheBittenBoyWrithesOnTheSpot) {
    Level_13& level = Level();
    Transform& boy = *level._boyTrans;
    const Vec3 home = boy.position();
    const size_t clips = game.ClipsStarted().size();
    Drag("CrabTrap", "DanceFloor");
    EXPECT_TRUE(Has(ClipsSince(clips), "Bite"));
    EXPECT_FALSE(Has(ClipsSince(clips), "Swish"));
    game.Advance(Level_13::kFirstBiteSeconds);
    EXPECT_NEAR(boy.rotation().EulerAngles().z, 360 - Level_13::kBiteAngle, 0.5f);
    float least = 0;
    float most = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.Frames(1);
        float z = boy.rotation().EulerAngles().z;
        if (z > 180) z -= 360;
        least = std::min(least, z);
        most = std::max(most, z);
    }
    EXPECT_NEAR(least, -Level_13::kBiteAngle, 0.5f);
    EXPECT_NEAR(most, Level_13::kBiteAngle, 0.5f);
    EXPECT_TRUE(Near(boy.position(), home));
    EXPECT_TRUE(level.isDeath);
    EXPECT_TRUE(level.isManInMovement);
    EXPECT_EQ(level.totalSteps, 0);
}

// Scene data whose tying thing has no tie is reported, naming the thing; the boy still
// ties the girl, so the level can go on.
TEST_F(Level13, ATyingThingWithoutItsTieIsReportedAndStillTiesAGirl) {
    Level_13_Object& rope = Item("Rope");
    rope.myTie = {};
    LogCapture log;
    rope.OnFirstFrame();
    EXPECT_TRUE(log.Contains(kLevel + "/Rope: a tying thing needs myTie", LogLevel::Error));
    Drag("Rope", "DanceFloor");
    game.Advance(kTieAndBackSeconds);
    Level_13& level = Level();
    EXPECT_EQ(level.totalSteps, 1);
    EXPECT_FALSE(level.isManInMovement);
    EXPECT_TRUE(level.allCaughtGirls[0]->activeSelf());
}

}  // namespace
}  // namespace ts
