#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/level01/level_1.h"
#include "game/levels/level01/level_1_object.h"
#include "tests/game/support/game_harness.h"

// What the scenarios cannot see of the rope level: where its pictures stand against each
// other and against the HUD's bands, and how a thing out of the rope's reach answers a press.
namespace ts {
namespace {

const std::string kLevelPath = "/LevelParent/Level_1";
const std::string kLevel = kLevelPath + "/";
// Half the visible height less the HUD's 400-pixel band, and half the width, in world units.
constexpr float kPlayAreaHalfHeight = 9.6f - 4.0f;
constexpr float kPlayAreaHalfWidth = 5.4f;

// The part of the camera's view between the HUD's top and bottom bands.
Rect PlayArea() {
    Vec2 centre = Camera::Main()->WorldRect().Center();
    return {centre.x - kPlayAreaHalfWidth, centre.y - kPlayAreaHalfHeight, 2 * kPlayAreaHalfWidth,
            2 * kPlayAreaHalfHeight};
}

Rect BoundsOf(GameHarness& game, const std::string& name) {
    return game.Get<SpriteRenderer>(kLevel + name).bounds();
}

std::vector<SceneObject*> ChildrenNamed(GameHarness& game, const std::string& prefix) {
    std::vector<SceneObject*> found;
    Transform& level = game.Find(kLevelPath).transform();
    for (int i = 0; i < level.childCount(); ++i) {
        SceneObject& child = level.GetChild(i)->object();
        if (child.name().rfind(prefix, 0) == 0) found.push_back(&child);
    }
    return found;
}

TEST(RopeLevelPicture, TheBuildingStandsCentredUnderItsRoofWithShelvesClearOfTheWindows) {
    GameHarness game("Level_1");
    game.LoadScene("GamePlay");
    Rect building = BoundsOf(game, "Building");
    Rect roof = BoundsOf(game, "Roof");
    EXPECT_NEAR(building.Center().x, Camera::Main()->WorldRect().Center().x, 0.01f);
    EXPECT_NEAR(roof.Center().x, building.Center().x, 0.01f);
    EXPECT_NEAR(roof.y, building.y + building.height, 0.01f) << "the roof sits on the building";
    EXPECT_TRUE(PlayArea().Contains(roof)) << "the roof shows below the top band at the start";

    std::vector<SceneObject*> windows = ChildrenNamed(game, "Window");
    ASSERT_EQ(windows.size(), 4u);
    std::vector<SceneObject*> shelves = ChildrenNamed(game, "Sill");
    ASSERT_FALSE(shelves.empty());
    // The things standing on the shelves (the towel waits inside its cabinet).
    for (Level_1_Object* thing : game.engine().FindObjectsOfType<Level_1_Object>(true))
        if (thing->transform().parent() == &game.Find(kLevelPath).transform())
            shelves.push_back(&thing->object());
    for (SceneObject* shelf : shelves) {
        SCOPED_TRACE(shelf->name());
        Rect at = shelf->GetComponent<SpriteRenderer>()->bounds();
        EXPECT_TRUE(building.Contains(at)) << "out on the sky";
        for (SceneObject* window : windows)
            EXPECT_FALSE(at.Overlaps(window->GetComponent<SpriteRenderer>()->bounds()))
                << "across " << window->name();
    }
}

// The ten things in the order the rope takes them, each once it is in reach; returns as the
// last piece hangs.
void TieTheWholeRope(GameHarness& game) {
    const char* const things[] = {"Socks", "Hair", "Towel", "Scarf",  "Tie",
                                  "Dress", "Coat", "Jeans", "Kimono", "Sari"};
    const Level_1& level = game.Get<Level_1>(kLevelPath);
    for (const char* thing : things) {
        SCOPED_TRACE(thing);
        if (std::string(thing) == "Towel") game.Tap("Cabinet");
        int before = level.ropeNumber;
        game.Drag(thing, "Girl");
        ASSERT_EQ(level.ropeNumber, before + 1);
        if (level.ropeNumber == level.totalRopeNumber) return;
        // She climbs to the new end, and every second piece the camera follows a floor down.
        game.Advance(level.ropeNumber % 2 == 1 ? 4.2 : 8.5);
    }
}

TEST(RopeLevelFinale, TheGirlAndTheTruckShowBetweenTheHudBands) {
    GameHarness game("Level_1");
    game.LoadScene("GamePlay");
    TieTheWholeRope(game);
    const Level_1& level = game.Get<Level_1>(kLevelPath);
    ASSERT_TRUE(game.AdvanceUntil([&] { return level.isWin; }, 10));
    SceneObject& onRope = game.Find(kLevel + "Girl/OnRope");
    ASSERT_TRUE(onRope.activeInHierarchy());
    EXPECT_TRUE(PlayArea().Contains(onRope.GetComponent<SpriteRenderer>()->bounds()))
        << "at the rope's end";

    SceneObject& inTruck = game.Find(kLevel + "Girl/InTruck");
    ASSERT_TRUE(game.AdvanceUntil(
        [&] {
            return inTruck.activeInHierarchy() && inTruck.transform().localPosition() == Vec3{} &&
                   inTruck.transform().parent() == &game.Find(kLevel + "Truck/Seat").transform();
        },
        10));
    EXPECT_NEAR(Camera::Main()->transform().position().y, Level_1::kFinalCamHeight, 1e-4f);
    for (SpriteRenderer* picture :
         game.Find(kLevel + "Truck").GetComponentsInChildren<SpriteRenderer>()) {
        SCOPED_TRACE(picture->object().Path());
        EXPECT_TRUE(PlayArea().Contains(picture->bounds()));
    }
}

// A thing the rope does not reach yet cannot be taken, and says so: it shakes where it
// stands, with the refusal sound, and comes back to rest exactly where it stood.
TEST(RopeLevelPickUp, AThingOutOfTheRopesReachShakesWithTheRefusalSound) {
    struct Case {
        const char* what;
        const char* panel;  // opened before the press; null: none
        int presses;
        bool answers;
    };
    const Case cases[] = {
        {"a press before the first piece hangs", nullptr, 1, true},
        {"a second press during the shake", nullptr, 2, true},
        {"a press while the pause panel holds the level", "/HUD/PausePanel", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game("Level_1");
        game.LoadScene("GamePlay");
        if (c.panel) game.Find(c.panel).SetActive(true);
        Transform& hair = game.Find(kLevel + "Hair").transform();
        const Vec3 rest = hair.position();
        size_t clipsBefore = game.ClipsStarted().size();
        float farthest = 0;
        for (int press = 0; press < c.presses; ++press) {
            game.Tap(kLevel + "Hair");
            farthest = std::max(farthest, std::abs(hair.position().x - rest.x));
        }
        for (int frame = 0; frame < 60; ++frame) {
            game.Frames(1);
            farthest = std::max(farthest, std::abs(hair.position().x - rest.x));
        }
        std::vector<std::string> clips = game.ClipsStarted();
        clips.erase(clips.begin(), clips.begin() + static_cast<long>(clipsBefore));
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "Drag End Fail"),
                  c.answers ? c.presses : 0);
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "Swish"), 0) << "the hair's pick-up";
        EXPECT_EQ(farthest > 0.05f, c.answers) << "moved at most " << farthest;
        EXPECT_EQ(hair.position(), rest);
        EXPECT_FALSE(game.Get<Level_1_Object>(kLevel + "Hair").isDrag);
        EXPECT_EQ(game.Get<Level_1>(kLevelPath).ropeNumber, 0);
    }
}

}  // namespace
}  // namespace ts
