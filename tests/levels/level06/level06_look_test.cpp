#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/level06/level_6.h"
#include "game/levels/level06/level_6_door.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_6";

// One drawn part of a picture made of several, in the picture's own units.
struct Part {
    Sprite sprite;
    Color color;
    Vec2 at;
    Vec2 size;
    float turn;
};

class Level06 : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayLevelInEverySlot(game.engine(), "Level_6");
        game.LoadScene("GamePlay");
    }
    SceneObject& Object(const std::string& path) { return game.Find(kLevel + "/" + path); }
    Level_6& Level() { return game.Get<Level_6>(kLevel); }

    // The parts drawn for `path` (inactive ones too), in its own position and scale.
    std::vector<Part> PartsOf(const std::string& path) {
        SceneObject& root = Object(path);
        const Transform& t = root.transform();
        float scale = t.lossyScale().x;
        std::vector<Part> parts;
        for (const SpriteRenderer* r : root.GetComponentsInChildren<SpriteRenderer>(true)) {
            Vec3 at = t.InverseTransformPoint(r->transform().position());
            Vec3 s = r->transform().lossyScale() / scale;
            parts.push_back({r->sprite,
                             r->color,
                             at.xy(),
                             {r->size.x * s.x, r->size.y * s.y},
                             r->transform().eulerAngles().z});
        }
        return parts;
    }

    GameHarness game;
};

// The ten steps, each the one action of its number.
const std::vector<std::function<void(GameHarness&)>>& Steps() {
    static const std::vector<std::function<void(GameHarness&)>> steps = {
        [](GameHarness& g) { g.Tap("Boy"); },
        [](GameHarness& g) {
            g.Tap("Mat");
            g.Drag("Key", "Door2");
        },
        [](GameHarness& g) { g.Drag("Sunglasses", "Boy"); },
        [](GameHarness& g) {
            g.Drag("CardHalfLeft", "Door4");
            g.Drag("CardHalfRight", "Door4");
        },
        [](GameHarness& g) { g.Drag("Hammer", "Door5"); },
        [](GameHarness& g) { g.Tap("Boy"); },
        [](GameHarness& g) { g.Drag("Coat", "Boy"); },
        [](GameHarness& g) { g.Drag("Scissors", "Door8"); },
        [](GameHarness& g) { g.Drag("Flashlight", "Boy"); },
        [](GameHarness& g) { g.Tap("Boy"); },
    };
    return steps;
}

// Every step lifts the boy a little, and his feet stay on the floor through all ten.
TEST_F(Level06, TheBoyStaysOnTheFloorThroughEveryStep) {
    const auto& body = game.Get<SpriteRenderer>(kLevel + "/Boy/Body");
    Rect floor = game.Get<SpriteRenderer>(kLevel + "/Floor").bounds();
    const Transform& boy = Object("Boy").transform();
    float startY = boy.position().y;
    for (int step = 0; step <= 10; ++step) {
        SCOPED_TRACE(testing::Message() << "after " << step << " steps");
        ASSERT_EQ(Level().totalSteps, step);
        EXPECT_NEAR(boy.position().y - startY, step * Level_6::kBoyRise, 1e-4);
        float feet = body.bounds().y;
        EXPECT_GE(feet, floor.y);
        EXPECT_LT(feet, floor.y + floor.height) << "the boy floats above the floor";
        if (step == 10) break;
        Steps()[step](game);
        // The step's scene, and the next door's look for its step (every 0.1 s).
        game.Advance((step == 9 ? Level_6::kLastStepSeconds : Level_6::kStepSeconds) +
                     Level_6_Door::kPollSeconds + 0.05);
    }
}

// The two card halves are the two sides of one card: the same card torn in two, the halves
// on the door closing up into it, each dragged half looking like its copy on the door.
TEST_F(Level06, TheCardHalvesAreTwoHalvesOfOneCard) {
    struct Half {
        const char* dragged;
        const char* onDoor;
    };
    const Half halves[] = {{"CardHalfLeft", "Door4/CardLeft"},
                           {"CardHalfRight", "Door4/CardRight"}};
    for (const Half& half : halves) {
        SCOPED_TRACE(half.dragged);
        std::vector<Part> dragged = PartsOf(half.dragged);
        std::vector<Part> onDoor = PartsOf(half.onDoor);
        ASSERT_GT(dragged.size(), 1u) << "a torn half is more than a plain rectangle";
        ASSERT_EQ(dragged.size(), onDoor.size());
        for (size_t i = 0; i < dragged.size(); ++i) {
            EXPECT_EQ(dragged[i].sprite, onDoor[i].sprite);
            EXPECT_EQ(dragged[i].color, onDoor[i].color);
            EXPECT_NEAR(dragged[i].at.x, onDoor[i].at.x, 1e-3);
            EXPECT_NEAR(dragged[i].at.y, onDoor[i].at.y, 1e-3);
            EXPECT_NEAR(dragged[i].size.x, onDoor[i].size.x, 1e-3);
            EXPECT_NEAR(dragged[i].size.y, onDoor[i].size.y, 1e-3);
            EXPECT_NEAR(dragged[i].turn, onDoor[i].turn, 1e-3);
        }
    }
    // One card: its halves share the card's colour, and on the door the left half's torn
    // edge reaches into the right half, leaving no gap between them.
    std::vector<Part> left = PartsOf(halves[0].onDoor);
    std::vector<Part> right = PartsOf(halves[1].onDoor);
    EXPECT_EQ(left.front().color, right.front().color);
    auto span = [this](const std::string& path, bool rightEdge) {
        float edge = rightEdge ? -INFINITY : INFINITY;
        for (const SpriteRenderer* r : Object(path).GetComponentsInChildren<SpriteRenderer>(true)) {
            Rect b = r->bounds();
            edge = rightEdge ? std::max(edge, b.x + b.width) : std::min(edge, b.x);
        }
        return edge;
    };
    EXPECT_GE(span(halves[0].onDoor, true), span(halves[1].onDoor, false));
}

}  // namespace
}  // namespace ts
