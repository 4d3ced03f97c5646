#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "apps/tensteps/game_scenario_extension.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/level11/level_11.h"
#include "game/levels/level11/level_11_object.h"
#include "game/levels/level11/level_11_panel.h"
#include "game/levels/level11/level_11_thief.h"
#include "game/levels/level11/level_11_vase.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_11";
constexpr float kNear = 1e-3f;

class Level11 : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayLevelInEverySlot(game.engine(), "Level_11");
        game.LoadScene("GamePlay");
    }
    Level_11& Level() { return game.Get<Level_11>(kLevel); }
    SceneObject& Object(const std::string& path) { return game.Find(kLevel + "/" + path); }
    bool Active(const std::string& path) { return Object(path).activeInHierarchy(); }
    long Count(const std::vector<std::string>& names, const std::string& name) {
        return std::count(names.begin(), names.end(), name);
    }

    GameHarness game;
};

// What the level's rules take for granted of its scene: one thief per step, each with his
// own hint line; a cell of the row for every catch; every drop spot a Level_11_Panel that
// exactly one tool opens.
TEST_F(Level11, TheSceneHoldsAThiefPerStepACellPerCatchAndAToolPerSpot) {
    Level_11& level = Level();
    SceneObject& root = level.object();

    std::set<int> hintSteps;
    auto thieves = root.GetComponentsInChildren<Level_11_Thief>(true);
    for (const Level_11_Thief* thief : thieves) hintSteps.insert(thief->myHintNumberValue);
    EXPECT_EQ(static_cast<int>(thieves.size()), level.maxTotalSteps);
    EXPECT_EQ(hintSteps.size(), thieves.size()) << "two thieves share a hint line";
    EXPECT_EQ(*hintSteps.begin(), 0);
    EXPECT_EQ(*hintSteps.rbegin(), level.maxTotalSteps - 1);

    ASSERT_GE(static_cast<int>(level.allCaughtThieves.size()), level.maxTotalSteps);
    for (const auto& caught : level.allCaughtThieves) {
        ASSERT_TRUE(caught);
        EXPECT_FALSE(caught->activeSelf()) << caught->Path() << " shows before any catch";
    }

    auto tools = root.GetComponentsInChildren<Level_11_Object>(true);
    for (const Collider2D* collider : root.GetComponentsInChildren<Collider2D>(true)) {
        if (!collider->isTrigger || !level.panelLayer.Contains(collider->object().layer()))
            continue;
        const auto* panel = collider->object().GetComponent<Level_11_Panel>();
        ASSERT_NE(panel, nullptr) << collider->object().Path() << " takes drops without a panel";
        long opening = std::count_if(tools.begin(), tools.end(), [&](const Level_11_Object* tool) {
            return tool->id == panel->id;
        });
        EXPECT_EQ(opening, 1) << collider->object().Path();
    }
}

// Once the level is won a thief still out is caught as before (he goes, his sound plays,
// his hint line is ticked) but counts for nothing: no step, no cell of the row.
TEST_F(Level11, AThiefCaughtAfterTheWinGoesButCountsNothing) {
    Level().maxTotalSteps = 1;
    game.Tap(kLevel + "/Curtain");
    game.Tap(kLevel + "/Painting");
    game.Tap(kLevel + "/Window/Thief");
    ASSERT_TRUE(Level().isWin);
    long catches = Count(game.ClipsStarted(), "Correct");

    game.Tap(kLevel + "/PaintingSpot/Thief");
    EXPECT_FALSE(Active("PaintingSpot/Thief"));
    EXPECT_EQ(Level().totalSteps, 1);
    EXPECT_FALSE(Active("Catches/Cell2/Caught"));
    EXPECT_EQ(Count(game.ClipsStarted(), "Correct"), catches + 1);
    EXPECT_EQ(Count(game.Events(), "lvl_0_step_1"), 1);
}

// A refused tool shows its child only while held, and comes home whole: under its shelf, at
// its place, size and turn, drawn at its own order again.
TEST_F(Level11, ARefusedToolComesHomeAndPutsItsChildAway) {
    auto& torch = game.Get<Level_11_Object>(kLevel + "/Flashlight");
    Transform& t = torch.transform();
    Transform* shelf = t.parent();
    Vec3 home = t.localPosition();
    auto* renderer = torch.object().GetComponent<SpriteRenderer>();
    int order = renderer->sortingOrder;

    game.Drag(kLevel + "/Flashlight", kLevel + "/Rug");
    EXPECT_TRUE(torch.isReturning);
    EXPECT_TRUE(torch.child->activeSelf()) << "lit while on its way back";
    game.Advance(0.3);
    EXPECT_FALSE(torch.isReturning);
    EXPECT_FALSE(torch.isPlaced);
    EXPECT_FALSE(torch.child->activeSelf());
    EXPECT_EQ(t.parent(), shelf);
    EXPECT_NEAR(t.localPosition().x, home.x, kNear);
    EXPECT_NEAR(t.localPosition().y, home.y, kNear);
    EXPECT_NEAR(t.localScale().x, torch.startScale.x, kNear);
    EXPECT_EQ(renderer->sortingOrder, order);
    EXPECT_TRUE(Active("UnderBed/Dark"));
}

// The hammer ends its last blow at -45 degrees and every piece of the broken vase lands where
// its landing spot is; then the hammer goes and only the thief's collider comes on.
TEST_F(Level11, TheSmashLandsEveryPieceOnItsSpotAndFreesTheThief) {
    auto& vase = game.Get<Level_11_Vase>(kLevel + "/Vase/Smash");
    auto& thiefCollider = *vase.thiefCollider;
    EXPECT_FALSE(thiefCollider.enabled());
    game.Drag(kLevel + "/Hammer", kLevel + "/Vase");
    ASSERT_TRUE(game.AdvanceUntil([&] { return Active("Vase/Broken"); }, 1.5));
    EXPECT_FALSE(thiefCollider.enabled()) << "the last blow is still coming down";
    ASSERT_TRUE(game.AdvanceUntil([&] { return thiefCollider.enabled(); }, 0.5));
    EXPECT_FALSE(vase.hammer->object().activeSelf());
    EXPECT_NEAR(std::fmod(vase.hammer->eulerAngles().z + 360.f, 360.f), 315.f, 0.5f);
    ASSERT_EQ(vase.vase_4_Pieces.size(), vase.vase_5_Pos.size());
    for (std::size_t i = 0; i < vase.vase_4_Pieces.size(); ++i) {
        Vec3 at = vase.vase_4_Pieces[i]->position();
        Vec3 spot = vase.vase_5_Pos[i]->position();
        EXPECT_NEAR(at.x, spot.x, kNear) << i;
        EXPECT_NEAR(at.y, spot.y, kNear) << i;
    }
    EXPECT_FALSE(Object("Vase").GetComponent<Collider2D>()->enabled());
}

}  // namespace
}  // namespace ts
