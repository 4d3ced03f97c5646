/*
 * Plays one level through a headless game and checks what the player would see and hear: drops,
 * hints, sounds, timings and the win screen. The fixture loads the scene, and its helpers look
 * objects up by path under the level's root or search the recorded events and audio. Progress
 * comes in stages, so the later tests first make the ten ordinary drops, then use the special
 * items. Time moves only as a test drags or advances it, which makes the order and length of those
 * calls part of each check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "game/hud/hint_text.h"
#include "game/hud/hints_manager.h"
#include "game/hud/level_hints.h"
#include "game/levels/level09/level_9.h"
#include "game/levels/level09/level_9_object.h"
#include "platform/headless/headless_audio_out.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_9";

// The ten ordinary drops, each a valuable on the spot it makes rich.
const std::vector<std::pair<std::string, std::string>> kOrdinaryDrops = {
    {"MoneyBag", "JunkCart"}, {"Diamond", "Candle"},    {"GoldCoin", "Hourglass"},
    {"Dollars", "Crack"},     {"Euros", "Radio"},       {"Pounds", "Chair"},
    {"YenNotes", "Sock"},     {"CreditCard", "Bucket"}, {"DiamondRing", "Wilted"},
    {"GoldMedal", "Bread"},
};

class Level09 : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayLevelInEverySlot(game.engine(), "Level_9");
        game.LoadScene("GamePlay");
    }
    Level_9& Level() { return game.Get<Level_9>(kLevel); }
    Level_9_Object& Item(const std::string& name) {
        return game.Get<Level_9_Object>(kLevel + "/" + name);
    }
    Transform& Part(const std::string& path) { return game.Find(kLevel + "/" + path).transform(); }
    bool HintDone(int index) {
        return HintsManager::Instance()->currentLevelHints->myAllHints[index]->isCompleted;
    }
    bool EventSent(const std::string& name) {
        const std::vector<std::string> events = game.Events();
        return std::find(events.begin(), events.end(), name) != events.end();
    }
    // Leaves the level at the stage where the special items are accepted, provided no ordinary
    // drop was made before.
    void DropTheOrdinaryTen() {
        for (const auto& [item, spot] : kOrdinaryDrops) {
            game.Drag(item, spot);
            // The cart's money (and with it the spot's end) comes 2 s later.
            if (spot == "JunkCart") game.Advance(2.1);
        }
    }
    // The volume the clip last started at, or -1.
    float StartVolume(const std::string& clip) {
        // Each matching start overwrites the last, so the newest wins; -1 stays when the clip
        // never started and fails a check for a positive volume.
        float volume = -1;
        for (const AudioOutEvent& e : game.audio().events())
            if (e.kind == AudioOutEvent::Kind::Start && e.clip == clip) volume = e.volume;
        return volume;
    }

    // GoogleTest builds a new fixture for each test, so no drop or sound carries over from
    // another.
    GameHarness game;
};

TEST_F(Level09, TheCartMarksItsLineWithoutAReportAndRollsAgainForASecondValuable) {
    game.Drag("MoneyBag", "JunkCart");
    EXPECT_TRUE(HintDone(0));
    EXPECT_FALSE(EventSent("lvl_8_step_0")) << "the cart's line is marked on the list only";
    EXPECT_FALSE(EventSent("lvl_8_step_100"));

    Transform& cart = Part("JunkCart/Cart");
    Transform& heap = Part("JunkCart/Heap");
    const float start = 0.55f;
    game.Advance(1);
    EXPECT_GT(cart.localPosition().x, start + 1) << "the cart rolls away";
    EXPECT_NEAR(heap.localScale().x, 0, 1e-4) << "the heap went into the cart";

    // The second drag takes 0.3 s; its release restarts both tweens from their start.
    game.Drag("Diamond", "JunkCart");
    // The second release comes about 1.3 s after the first, before the 2 s at which the spot ends,
    // so it still counts.
    EXPECT_EQ(Level().totalSteps, 2);
    EXPECT_LT(cart.localPosition().x, start + 0.1f);
    EXPECT_GT(heap.localScale().x, 0.8f);
    game.Advance(1);
    EXPECT_GT(cart.localPosition().x, start + 1);
    // About 2.3 s have passed since the first drop but only 1 s since the second, so the money
    // keeps to the first drop's timing.
    EXPECT_TRUE(game.IsActive(kLevel + "/Money"));
}

TEST_F(Level09, ASpecialItemWaitsForTheTenOrdinaryDropsEvenOnItsOwnOpenSpot) {
    // Opening the spot by hand leaves the missing ordinary drops as the reason for the refusal.
    game.Get<Collider2D>(kLevel + "/Baby").SetEnabled(true);
    game.Drag("Milk", "Baby");
    EXPECT_EQ(Level().totalSteps, 0);
    EXPECT_TRUE(Item("Milk").isReturning);
    EXPECT_FALSE(Level().SpecialPanelsOpen());

    game.Advance(0.5);
    DropTheOrdinaryTen();
    EXPECT_EQ(Level().totalSteps, 10);
    for (const char* person : {"/Baby", "/Dad", "/Mom"})
        EXPECT_TRUE(game.Get<Collider2D>(kLevel + person).enabled()) << person;
}

TEST_F(Level09, TheMilkBeatOpensTheOthersOnlyOnceWhollyOverAndTheBabyQuietsSoftly) {
    DropTheOrdinaryTen();
    game.Drag("Milk", "Baby");
    EXPECT_FALSE(game.Get<Collider2D>(kLevel + "/Baby").enabled()) << "the baby takes no more";
    // The beat starts a frame after the drop, waits 1.5 s and ends a frame later.
    game.Advance(Level_9::kBeatSeconds);
    EXPECT_FALSE(Level().isMilkStep);
    int frames = 0;
    // The cap of ten frames ends the loop even if the step is never marked.
    while (!Level().isMilkStep && frames < 10) {
        game.Frames(1);
        ++frames;
    }
    EXPECT_TRUE(Level().isMilkStep);
    EXPECT_LE(frames, 3);

    // Every level sound plays at full volume but the baby's, at a fifth of it.
    const float full = StartVolume("Drag End Success");
    // Stops the test before a zero or missing volume is used as the divisor below.
    ASSERT_GT(full, 0);
    EXPECT_NEAR(StartVolume("Sigh") / full, Level_9::kStopCryingVolume, 1e-4);
}

TEST_F(Level09, TheWinScreenIsAskedForTwoAndAHalfSecondsAfterTheLastBeatAndShowsASecondLater) {
    DropTheOrdinaryTen();
    game.Drag("Milk", "Baby");
    // 1.6 s covers the 1.5 s beat and the few frames around it, so the next item finds its spot
    // open.
    game.Advance(1.6);
    game.Drag("Medicine", "Dad");
    game.Advance(1.6);
    game.Drag("Phone", "Mom");
    ASSERT_TRUE(game.AdvanceUntil([&] { return Level().isWin; }, 2));
    // 2.5 s and 1 s make 3.5 s: the screen must be hidden at 3.4 s and showing by 3.6 s.
    game.Advance(3.4);
    EXPECT_FALSE(game.IsActive("/HUD/WinScreen"));
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.IsActive("/HUD/WinScreen"); }, 0.2));
}

TEST_F(Level09, TheRatSqueaksOnceAsItRunsIntoTheHeap) {
    auto squeaks = [&] {
        const std::vector<std::string> clips = game.ClipsStarted();
        return std::count(clips.begin(), clips.end(), "Mouse");
    };
    EXPECT_EQ(squeaks(), 0);
    game.Advance(1.2);
    EXPECT_EQ(squeaks(), 1);
    // Running on to 5.2 s shows that the squeak doesn't repeat.
    game.Advance(4);
    EXPECT_EQ(squeaks(), 1);
    EXPECT_NEAR(Part("JunkCart/Heap/Rat").localPosition().x, -0.6f, 1e-4) << "it sits by the heap";
}

}  // namespace
}  // namespace ts
