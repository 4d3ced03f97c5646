#include <gtest/gtest.h>

#include <string>

#include "apps/scenario/screen_points.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/scene_loader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/display/camera_resize.h"
#include "game/levels/level07/level_7.h"
#include "game/levels/level07/level_7_lay_out.h"
#include "game/levels/level07/level_7_object.h"
#include "game/levels/level07/level_7_path_follower.h"
#include "platform/headless/headless_pointer.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_7";
const std::string kSlots = kLevel + "/Screen/TrayBar/Content";
constexpr float kNear = 1e-4f;

class Level07 : public ::testing::Test {
  protected:
    void Play() {
        PlayLevelInEverySlot(game.engine(), "Level_7");
        game.LoadScene("GamePlay");
    }
    Level_7& Level() { return game.Get<Level_7>(kLevel); }
    Level_7_Object& Tool(const std::string& name) {
        return game.Get<Level_7_Object>(kSlots + "/Slot" + name + "/" + name);
    }
    ScrollView& Tray() { return game.Get<ScrollView>(kLevel + "/Screen/TrayBar"); }
    CameraResize& Fitter() { return game.Get<CameraResize>("/Main Camera"); }
    float CameraX() { return Camera::Main()->transform().position().x; }

    HeadlessPointer& Pointer() { return game.session().pointer(); }
    void PressOn(const std::string& name) {
        ScenarioArg arg;
        arg.text = name;
        Pointer().MoveTo(ScreenPointOf(game.engine(), arg));
        Pointer().Press();
        game.Frames(1);
    }
    void HoldAt(Vec2 screen, double seconds) {
        Pointer().MoveTo(screen);
        game.Advance(seconds);
    }
    void Release() {
        Pointer().Release();
        game.Frames(1);
    }

    GameHarness game;
};

// A held tool stays in its slot, drawn above the HUD, and while it is held neither the tray
// nor the camera moves, not even with the pointer at a side edge. Both come back once the
// tool has flown home, and again once a tool is taken.
TEST_F(Level07, AHeldToolStopsTheTrayAndTheCameraUntilItComesToRest) {
    Play();
    EXPECT_TRUE(Fitter().useCamMovement) << "the house pans from the start";
    EXPECT_TRUE(Tray().enabled());

    Level_7_Object& wrench = Tool("Wrench");
    PressOn("Wrench");
    ASSERT_TRUE(wrench.isDrag);
    EXPECT_FALSE(Tray().enabled());
    EXPECT_FALSE(Fitter().useCamMovement);
    EXPECT_EQ(wrench.transform().parent(), wrench.myParent.get());
    EXPECT_EQ(wrench.object().GetComponent<SpriteRenderer>()->sortingOrder,
              Level_7_Object::kHeldSortingOrder);
    HoldAt({20, 960}, 1);
    EXPECT_FLOAT_EQ(CameraX(), 0);

    Release();
    EXPECT_TRUE(wrench.isReturning);
    EXPECT_FALSE(Tray().enabled());
    game.Advance(0.3);
    EXPECT_FALSE(wrench.isReturning);
    EXPECT_TRUE(Tray().enabled());
    EXPECT_TRUE(Fitter().useCamMovement);
    EXPECT_EQ(wrench.object().GetComponent<SpriteRenderer>()->sortingOrder, wrench.sortingOrderNum);

    Pointer().MoveTo({20, 960});
    Pointer().Press();
    game.Advance(0.5);
    EXPECT_LT(CameraX(), -1) << "the edge pans again";
    Release();

    game.Drag(kSlots + "/SlotBulb/Bulb", kLevel + "/House/Lamp");
    EXPECT_EQ(Level().totalSteps, 1);
    EXPECT_TRUE(Tray().enabled());
    EXPECT_TRUE(Fitter().useCamMovement);
}

// A swipe along the strip below the slots scrolls the row to its far end, taking no tool on
// the way; the tools at that end come into view.
TEST_F(Level07, TheStripBelowTheSlotsScrollsTheRowWithoutTakingATool) {
    Play();
    auto& content = game.Get<RectTransform>(kSlots);
    float start = content.anchoredPosition.x;
    EXPECT_GT(Camera::Main()->WorldToScreenPoint(Tool("Broom").transform().position()).x, 1080)
        << "the broom waits beyond the right edge";
    Pointer().MoveTo({900, 1487});
    Pointer().Press();
    for (int i = 1; i <= 20; ++i) {
        Pointer().MoveTo({900 - 37.5f * static_cast<float>(i), 1487});
        game.Frames(1);
    }
    Release();
    game.Advance(1);
    EXPECT_LT(content.anchoredPosition.x, start - 700);
    for (const char* name : {"Sponge", "Wrench", "Hammer", "Bulb", "Plaster", "Bottle", "Basket",
                             "Screwdriver", "Cheese", "Extinguisher", "Broom", "Mousetrap"}) {
        EXPECT_FALSE(Tool(name).isDrag || Tool(name).isReturning) << name;
        EXPECT_TRUE(Tool(name).object().activeInHierarchy()) << name;
    }
    float broomX = Camera::Main()->WorldToScreenPoint(Tool("Broom").transform().position()).x;
    EXPECT_GT(broomX, 0);
    EXPECT_LT(broomX, 1080);
}

// A target on the move stops for good where its tool caught it; what the tool left there
// stays in the house at that spot when the target itself is hidden.
TEST_F(Level07, AMovingTargetStopsWhereItsToolCaughtIt) {
    Play();
    game.Advance(1.3);
    auto& snake = game.Get<Level_7_PathFollower>(kLevel + "/House/Snake");
    ASSERT_TRUE(snake.isMoving);
    Vec3 before = snake.transform().position();
    game.Frames(1);
    ASSERT_NE(snake.transform().position().x, before.x) << "the snake runs";

    game.Drag(kSlots + "/SlotBasket/Basket", kLevel + "/House/Snake");
    EXPECT_FALSE(snake.isMoving);
    EXPECT_FALSE(snake.object().activeSelf());
    SceneObject& caught = game.Find(kLevel + "/House/Caught");
    EXPECT_TRUE(caught.activeInHierarchy());
    Vec3 stopped = snake.transform().position();
    EXPECT_NEAR(caught.transform().position().x, stopped.x, kNear);
    EXPECT_NEAR(caught.transform().position().y, stopped.y, kNear);
    game.Advance(2);
    EXPECT_NEAR(caught.transform().position().x, stopped.x, kNear);
    EXPECT_NEAR(snake.transform().position().x, stopped.x, kNear);
}

// The path: towards each point in turn at moveSpeed, a point counted as reached closer than
// 0.1, round again with loop, else stopping at the last one.
TEST_F(Level07, ThePathFollowerGoesRoundOrStopsAtTheEnd) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "loop" : "once");
        BuildScene(game.engine(),
                   Json::parse(R"({"objects": [
            {"name": "A", "position": [0, 0]}, {"name": "B", "position": [1, 0]},
            {"name": "Runner", "position": [0, 0],
             "scripts": [{"type": "Level_7_PathFollower", "pathPoints": ["/A", "/B"],
                          "moveSpeed": 2, "loop": )" +
                               std::string(loop ? "true" : "false") + R"(}]}]})"),
                   "path.json");
        auto& runner = game.Get<Level_7_PathFollower>("/Runner");
        auto x = [&runner] { return runner.transform().position().x; };
        game.Frames(1);
        EXPECT_EQ(runner.currentIndex, 1) << "it starts on A, which counts as reached";
        game.Advance(0.25);
        EXPECT_NEAR(x(), 0.5f, 0.05f);
        // B is reached a little short of it, at 0.93, a quarter of a second on.
        game.Advance(0.3);
        EXPECT_EQ(runner.isMoving, loop);
        EXPECT_EQ(runner.currentIndex, loop ? 0 : 2);
        float turned = x();
        EXPECT_GT(turned, loop ? 0.7f : 0.9f);
        game.Advance(0.1);
        if (loop)
            EXPECT_LT(x(), turned - 0.15f) << "on its way back to A";
        else
            EXPECT_FLOAT_EQ(x(), turned) << "it stays at the end";
        for (const char* name : {"/A", "/B", "/Runner"}) game.engine().Destroy(game.Find(name));
        game.Frames(1);
    }
}

// The dripping and the hissing play from the start, loud with sounds on; with sounds off
// they keep the volume the scene wrote them with.
TEST_F(Level07, TheBackgroundSoundsAreLoudOnlyWithSoundsOn) {
    struct Case {
        int soundsSwitch;  // "sounds": 0 is on
        float volume;
    };
    for (Case c : {Case{0, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.soundsSwitch);
        Prefs::SetInt("sounds", c.soundsSwitch);
        Play();
        game.Frames(2);
        for (const char* source : {"/WaterLeak", "/SnakeHiss"}) {
            auto& audio = game.Get<AudioSource>(kLevel + source);
            EXPECT_TRUE(audio.loop) << source;
            EXPECT_TRUE(audio.isPlaying()) << source;
            EXPECT_FLOAT_EQ(audio.volume, c.volume) << source;
        }
    }
}

// The tray's row: each shown slot as wide as its box collider times its x scale (1, with a
// warning, without one), the gaps counted for every slot when centring, shown or not.
TEST_F(Level07, TheTrayLaysItsSlotsOutInARow) {
    LogCapture log;
    BuildScene(game.engine(), Json::parse(R"({"objects": [
        {"name": "Row", "scripts": [{"type": "Level_7_LayOut", "spacing": 0.5}],
         "children": [
            {"name": "A", "position": [7, 2], "collider": {"box": [2, 1]}},
            {"name": "B", "scale": [0.5, 1, 1], "collider": {"box": [2, 1]}},
            {"name": "C"}]}]})"),
               "row.json");
    auto x = [&](const char* name) {
        return game.Find(std::string("/Row/") + name).transform().localPosition().x;
    };
    EXPECT_FLOAT_EQ(x("A"), -1.5f);
    EXPECT_FLOAT_EQ(x("B"), 0.5f);
    EXPECT_FLOAT_EQ(x("C"), 2);
    EXPECT_FLOAT_EQ(game.Find("/Row/A").transform().localPosition().y, 2) << "y is kept";
    EXPECT_TRUE(log.Contains("Child C is missing a BoxCollider2D.", LogLevel::Warning));

    // A slot switched off keeps the row as it is until it is laid out again; then the
    // others close up, still centred as if its gap were there.
    game.Find("/Row/B").SetActive(false);
    EXPECT_FLOAT_EQ(x("C"), 2);
    game.Get<Level_7_LayOut>("/Row").RefreshLayout();
    EXPECT_FLOAT_EQ(x("A"), -1);
    EXPECT_FLOAT_EQ(x("C"), 1);
    EXPECT_FLOAT_EQ(x("B"), 0.5f) << "a hidden slot is not moved";

    // A slot leaving the row lays it out again, and so does switching the row on.
    game.Find("/Row/C").transform().SetParent(nullptr);
    EXPECT_FLOAT_EQ(x("A"), -0.25f);
    game.Find("/Row/A").transform().SetLocalPosition({5, 2, 0});
    game.Find("/Row").SetActive(false);
    game.Find("/Row").SetActive(true);
    EXPECT_FLOAT_EQ(x("A"), -0.25f);

    game.Get<Level_7_LayOut>("/Row").centered = false;
    game.Get<Level_7_LayOut>("/Row").RefreshLayout();
    EXPECT_FLOAT_EQ(x("A"), 1);
}

}  // namespace
}  // namespace ts
