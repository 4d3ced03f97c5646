#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/level16/level_16.h"
#include "game/levels/level16/level_16_head_anim.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_16";

// Every loot item, in the order the win takes them, with what must be opened first.
struct Loot {
    const char* name;
    const char* path;
    const char* opens;
};
const Loot kLoot[] = {
    {"Painting", "/Painting", nullptr},
    {"WallClock", "/WallClock", nullptr},
    {"Vase", "/Vase", nullptr},
    {"TV", "/TV", nullptr},
    {"Camera", "/Camera", nullptr},
    {"Laptop", "/Laptop", nullptr},
    {"Ring", "/DrawerOpen/Ring", "Drawer"},
    {"Watch", "/DrawerOpen/Watch", nullptr},
    {"Money", "/SafeOpen/Money", "SafeDoor"},
    {"Gem", "/SafeOpen/Gem", nullptr},
};

class Level16 : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayLevelInEverySlot(game.engine(), "Level_16");
        game.LoadScene("GamePlay");
    }
    Level_16& Level() { return game.Get<Level_16>(kLevel); }
    bool Active(const std::string& path) { return game.IsActive(kLevel + path); }
    float StripX() { return Level()._contentTrans->anchoredPosition.x; }
    int StartsOf(const std::string& clip) const {
        int count = 0;
        for (const std::string& started : game.ClipsStarted()) count += started == clip;
        return count;
    }
    // Takes loot item `i`, opening what holds it first, and lets it land.
    void Take(int i) {
        if (kLoot[i].opens) game.Tap(kLoot[i].opens);
        game.Tap(kLoot[i].name);
        game.Advance(1.25);
    }

    GameHarness game;
};

// The strip stays for three items and then keeps the box being filled where it is: one box
// further left per item, while the item grows (from the count before it) and again once
// it has landed, the last move stopping at the strip's end.
TEST_F(Level16, TheStripScrollsOneBoxPerItemAfterTheThirdUpToItsEnd) {
    const float whileGrowing[] = {0, 0, 0, 0, -120, -240, -360, -480, -600, -720};
    const float landed[] = {0, 0, 0, -120, -240, -360, -480, -600, -720, -830};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(kLoot[i].name);
        if (kLoot[i].opens) game.Tap(kLoot[i].opens);
        game.Tap(kLoot[i].name);
        game.Advance(0.3);
        EXPECT_FLOAT_EQ(StripX(), whileGrowing[i]);
        game.Advance(0.95);
        EXPECT_FLOAT_EQ(StripX(), landed[i]);
        EXPECT_EQ(Level().totalSteps, i + 1);
    }
}

// Each item lands in the box of its turn, whatever its size in the room, as tall as the
// box's inside, and its check mark shows where it was.
TEST_F(Level16, EachItemLandsInTheNextBoxAsTallAsTheBoxInside) {
    const float inside =
        game.Get<SpriteRenderer>(kLevel + "/Strip/Shelf/Window/Content/Box1/In").size.y;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(kLoot[i].name);
        SceneObject& taken = game.Find(kLevel + kLoot[i].path + "/Taken");
        Take(i);
        Transform& landing = *Level().allBoxesItems[i]->GetChild(0);
        EXPECT_EQ(taken.transform().parent(), &landing);
        EXPECT_NEAR(taken.transform().localPosition().Length(), 0, 1e-4f);
        const float drawn = taken.GetComponent<SpriteRenderer>()->bounds().height;
        EXPECT_NEAR(drawn, inside * landing.lossyScale().y, 0.01f);
        EXPECT_TRUE(Active(std::string(kLoot[i].path) + "/Mark"));
    }
}

// The thief sweats at once when an item lands, and the sweat is gone a second after.
TEST_F(Level16, TheThiefSweatsAsEachItemLands) {
    SpriteRenderer& sweat = *Level().boySweat;
    EXPECT_EQ(sweat.color.a, 0);
    game.Tap("Painting");
    game.Advance(1.05);
    EXPECT_EQ(sweat.color.a, 1);
    game.Advance(0.6);
    EXPECT_GT(sweat.color.a, 0);
    EXPECT_LT(sweat.color.a, 1);
    game.Advance(0.6);
    EXPECT_EQ(sweat.color.a, 0);
}

// The policeman waits 5 s, then peeks up for 1 s, stays 1 s, ducks for 1 s and stays down
// 4 s, again and again.
TEST_F(Level16, ThePolicemanPeeksInEverySevenSecondsAfterFive) {
    Transform& head = game.Find(kLevel + "/Window/Head").transform();
    const float down = head.localPosition().y;
    const float up = down + Level_16_Head_Anim::kRise;
    struct At {
        double time;
        float y;
    };
    const At checks[] = {{4.9, down},  {6.05, up},  {6.95, up},   {8.05, down},
                         {11.9, down}, {13.05, up}, {15.05, down}};
    double now = 0;
    for (const At& at : checks) {
        SCOPED_TRACE(at.time);
        game.Advance(at.time - now);
        now = at.time;
        EXPECT_NEAR(head.localPosition().y, at.y, 1e-3f);
    }
}

// With the ten steps of the scene the help never shows, however long the player waits.
TEST_F(Level16, TheHelpNeverShowsInATenStepPlay) {
    Take(0);
    game.Advance(100);
    EXPECT_EQ(Level().totalSteps, 1);
    EXPECT_FALSE(Active("/PaintingHelp"));
    EXPECT_FALSE(Active("/Bubble"));
}

// A level of more steps shows the help only at its eleventh, and only once at most 30 s
// are left on the countdown: until then it looks again every second.
TEST_F(Level16, AtTheEleventhStepTheHelpWaitsForTheLastThirtySeconds) {
    Level_16& level = Level();
    level.maxTotalSteps = 12;
    level.totalSteps = 11;
    ASSERT_TRUE(game.AdvanceUntil([&] { return level._Timer->start; }, 5));
    level._Timer->timerTime = 45;
    // The help's 10 s have run out by now, with some 37 s on the clock.
    game.Advance(9);
    EXPECT_FALSE(Active("/PaintingHelp"));
    EXPECT_GT(level.timerToHelp, 0) << "it looks again a second later";
    EXPECT_LE(level.timerToHelp, Level_16::kHelpRecheckSeconds);
    EXPECT_TRUE(game.AdvanceUntil([&] { return Active("/PaintingHelp"); }, 20));
    EXPECT_LE(level._Timer->timerTime, Level_16::kHelpClockSeconds);
    EXPECT_GE(level._Timer->timerTime, Level_16::kHelpClockSeconds - 1);
    EXPECT_TRUE(Active("/Bubble"));
    EXPECT_FALSE(Active("/WallClockHelp"));
}

// Once the level is won, the traps lose nothing, a step target only reports its hint step
// and plays its sound (nothing flies), and anything else still opens.
TEST_F(Level16, AfterTheWinTapsStillSwitchButNothingFliesAndNoTrapLoses) {
    Level().maxTotalSteps = 6;
    for (int i = 0; i < 6; ++i) Take(i);
    ASSERT_TRUE(Level().isWin);
    int whooshes = StartsOf("Whoosh");
    int opens = StartsOf("Door Open");

    game.Tap("Drawer");
    EXPECT_TRUE(Active("/DrawerOpen"));
    EXPECT_EQ(StartsOf("Door Open"), opens + 1);
    game.Tap("Ring");
    game.Advance(1.3);
    EXPECT_EQ(StartsOf("Whoosh"), whooshes + 1);
    EXPECT_FALSE(Active("/DrawerOpen/Ring/Taken"));
    EXPECT_FALSE(Active("/DrawerOpen/Ring/Picture"));
    const std::vector<std::string> events = game.Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "lvl_0_step_6"), 1);

    game.Tap("Dog");
    game.Advance(3);
    EXPECT_FALSE(Level().isDeath);
    EXPECT_TRUE(game.IsActive("/HUD/WinScreen"));
    EXPECT_FALSE(game.IsActive("/HUD/LoseScreen"));
}

}  // namespace
}  // namespace ts
