#include <gtest/gtest.h>

#include <set>
#include <string>

#include "apps/scenario/screen_points.h"
#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/scroll_view.h"
#include "game/levels/level15/level_15.h"
#include "game/levels/level15/level_15_object.h"
#include "game/levels/level15/level_15_panel.h"
#include "platform/headless/headless_pointer.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_15";
const std::string kCells = kLevel + "/Screen/TrayBar/Content";

class Level15 : public ::testing::Test {
  protected:
    void Play() {
        PlayLevelInEverySlot(game.engine(), "Level_15");
        game.LoadScene("GamePlay");
    }
    Level_15& Level() { return game.Get<Level_15>(kLevel); }
    Level_15_Object& Piece(const std::string& name) {
        return game.Get<Level_15_Object>(kCells + "/Cell" + name + "/" + name);
    }
    Level_15_Panel& Spot(const std::string& name) {
        return game.Get<Level_15_Panel>(kLevel + "/Spots/" + name + "Spot");
    }
    ScrollView& Tray() { return game.Get<ScrollView>(kLevel + "/Screen/TrayBar"); }

    HeadlessPointer& Pointer() { return game.session().pointer(); }
    Vec2 ScreenOf(const std::string& name) {
        ScenarioArg arg;
        arg.text = name;
        return ScreenPointOf(game.engine(), arg);
    }
    void PressOn(const std::string& name) {
        Pointer().MoveTo(ScreenOf(name));
        Pointer().Press();
        game.Frames(1);
    }
    void MoveOnto(const std::string& name) {
        Pointer().MoveTo(ScreenOf(name));
        game.Frames(3);
    }
    void Release() {
        Pointer().Release();
        game.Frames(1);
    }

    GameHarness game;
};

// A held piece stays under its cell, drawn above the HUD, and the tray stands still until
// the piece has glided home; meanwhile it cannot be picked up again. A match frees the tray
// at once.
TEST_F(Level15, AHeldPieceStopsTheTrayUntilItRestsOrIsMatched) {
    Play();
    EXPECT_TRUE(Tray().enabled());
    Level_15_Object& ball = Piece("Ball");
    PressOn("Ball");
    ASSERT_TRUE(ball.isDrag);
    EXPECT_FALSE(Tray().enabled());
    EXPECT_EQ(ball.transform().parent(), ball.myParent.get());
    EXPECT_EQ(ball.myRenderer->sortingOrder, Level_15_Object::kHeldSortingOrder);
    MoveOnto(kLevel + "/Spots/KiteSpot");
    Release();
    EXPECT_TRUE(ball.isReturning);
    EXPECT_FALSE(Tray().enabled());

    PressOn("Ball");
    EXPECT_FALSE(ball.isDrag) << "not while it glides back";
    Release();
    game.Advance(0.3);
    EXPECT_FALSE(ball.isReturning);
    EXPECT_TRUE(Tray().enabled());
    EXPECT_EQ(ball.myRenderer->sortingOrder, ball.sortingOrderNum);
    EXPECT_EQ(ball.transform().localPosition(), ball.startPos);
    EXPECT_EQ(ball.transform().localScale(), ball.startScale);

    PressOn("Ball");
    MoveOnto(kLevel + "/Spots/BallSpot");
    EXPECT_FALSE(Tray().enabled());
    Release();
    EXPECT_TRUE(Tray().enabled());
    EXPECT_EQ(Level().totalSteps, 1);
}

// A shadow hides its own picture and takes drops until its piece is in; then the picture
// shows, its collider is off, and the piece leaves with its cell.
TEST_F(Level15, AMatchedShadowShowsItsPictureAndTakesNothingMore) {
    Play();
    Level_15_Panel& spot = Spot("Teddy");
    ASSERT_TRUE(spot.myRender && spot.boxCollider);
    EXPECT_FALSE(spot.myRender->enabled());
    EXPECT_TRUE(spot.boxCollider->enabled());

    game.Drag(kCells + "/CellTeddy/Teddy", kLevel + "/Spots/TeddySpot");
    EXPECT_TRUE(spot.myRender->enabled());
    EXPECT_FALSE(spot.boxCollider->enabled());
    EXPECT_TRUE(Piece("Teddy").isPlaced);
    EXPECT_FALSE(game.IsActive(kCells + "/CellTeddy"));
    EXPECT_EQ(Level().totalSteps, 1);
}

// Under a blocking panel a release is not heard: the piece stays where it was let go, still
// held, and the tray stays still, until the panel shuts and that piece is dragged and let go
// again.
TEST_F(Level15, AReleaseUnderABlockingPanelLeavesThePieceHeld) {
    Play();
    Level_15_Object& robot = Piece("Robot");
    PressOn("Robot");
    MoveOnto(kLevel + "/Spots/RobotSpot");
    SceneObject& panel = game.Find("/HUD/PausePanel");
    panel.SetActive(true);
    Release();
    EXPECT_TRUE(robot.isDrag);
    EXPECT_FALSE(robot.isReturning);
    EXPECT_FALSE(Tray().enabled());
    EXPECT_EQ(Level().totalSteps, 0);

    panel.SetActive(false);
    game.Frames(1);
    PressOn(kLevel + "/Spots/RobotSpot");
    Release();
    EXPECT_EQ(Level().totalSteps, 1);
    EXPECT_TRUE(Tray().enabled());
}

// Every thing of the tray has one shadow of its id that shows the same picture, its
// shadow drawn from that picture under it, and each of the ten hint lines is one thing's.
TEST_F(Level15, EachThingHasOneShadowOfItsOwnPicture) {
    Play();
    std::set<int> hints;
    Transform& content = game.Find(kCells).transform();
    ASSERT_EQ(content.childCount(), 10);
    for (int i = 0; i < content.childCount(); ++i) {
        Transform* cell = content.GetChild(i);
        ASSERT_EQ(cell->childCount(), 1) << cell->object().name();
        auto* piece = cell->GetChild(0)->object().GetComponent<Level_15_Object>();
        ASSERT_NE(piece, nullptr) << cell->object().name();
        SCOPED_TRACE(piece->object().name());
        hints.insert(piece->myHintNumberValue);
        int matches = 0;
        for (Transform* spot : game.Find(kLevel + "/Spots").transform().children()) {
            auto* panel = spot->object().GetComponent<Level_15_Panel>();
            ASSERT_NE(panel, nullptr) << spot->object().name();
            if (!panel->Accepts(piece->id)) continue;
            ++matches;
            EXPECT_EQ(panel->myRender->sprite.emoji, piece->myRenderer->sprite.emoji);
            auto& shadow = game.Get<SpriteRenderer>(spot->object().Path() + "/Shadow");
            EXPECT_EQ(shadow.sprite.emoji, panel->myRender->sprite.emoji);
            EXPECT_EQ(shadow.size, panel->myRender->size);
            EXPECT_LT(shadow.sortingOrder, panel->myRender->sortingOrder);
        }
        EXPECT_EQ(matches, 1);
    }
    EXPECT_EQ(hints, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace ts
