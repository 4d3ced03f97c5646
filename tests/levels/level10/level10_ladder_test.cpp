#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "game/levels/level10/level_10.h"
#include "game/levels/level10/level_10_object.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_10";

// An angle of 0..360 degrees as -180..180.
float SignedDegrees(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

// The ten good pieces with what opens the way to each, in the order the win takes them.
struct Piece {
    const char* name;
    const char* opener;     // a hiding place to tap first, or null
    const char* preparing;  // an item to drop on its spot first, or null
    const char* spot;
};
const Piece kPieces[] = {
    {"Piece1", nullptr, nullptr, nullptr},
    {"Piece2", nullptr, nullptr, nullptr},
    {"Piece3", nullptr, nullptr, nullptr},
    {"Piece4", nullptr, nullptr, nullptr},
    {"PieceBehindBush", "Bush", nullptr, nullptr},
    {"PartFromTree", "Tree", nullptr, nullptr},
    {"PartFromBalloon", "Balloon", nullptr, nullptr},
    {"PartFromDog", nullptr, "Bone", "Dog"},
    {"GoldenPiece", "Gift", nullptr, nullptr},
    {"PartBehindDoor", nullptr, "Key", "Door"},
};

class Level10 : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayLevelInEverySlot(game.engine(), "Level_10");
        game.LoadScene("GamePlay");
    }
    Level_10& Level() { return game.Get<Level_10>(kLevel); }
    Transform& Of(const std::string& path) { return game.Find(kLevel + "/" + path).transform(); }

    void Bring(const Piece& piece) {
        if (piece.opener) game.Tap(piece.opener);
        if (piece.preparing) {
            game.Drag(piece.preparing, piece.spot);
            game.Advance(0.1);
        }
        game.Drag(piece.name, "Spot");
    }
    // The clips started from now on.
    std::vector<std::string> ClipsSince(std::size_t before) const {
        std::vector<std::string> all = game.ClipsStarted();
        return {all.begin() + static_cast<long>(std::min(before, all.size())), all.end()};
    }
    // Seconds of game time until `clip` starts, at most `limit`; -1 when it never does.
    double SecondsUntilClip(const std::string& clip, double limit) {
        std::size_t before = game.ClipsStarted().size();
        double start = game.engine().time();
        bool started = game.AdvanceUntil(
            [&] {
                std::vector<std::string> since = ClipsSince(before);
                return std::find(since.begin(), since.end(), clip) != since.end();
            },
            limit);
        return started ? game.engine().time() - start : -1;
    }

    GameHarness game;
};

// Each piece goes on one piece height above the last, whichever piece it is, and the man
// climbs onto it in a second, climbing meanwhile and standing again at the top.
TEST_F(Level10, PiecesStackOnePieceHigherEachAndTheManClimbsOntoTheNewest) {
    const char* parts[] = {"Part1", "Part2", "Part3", "Part4", "Part5"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(kPieces[i].name);
        Bring(kPieces[i]);
        float height = static_cast<float>(i) * Level_10::kPartHeight;
        EXPECT_NEAR(Of(std::string("Ladder/") + parts[i]).localPosition().y, height, 1e-4f);
        EXPECT_TRUE(Level().animatedMan->activeSelf());
        game.Advance(Level_10::kClimbSeconds + 0.05);
        EXPECT_NEAR(Of("Ladder/Man").localPosition().y, height, 1e-4f);
        EXPECT_TRUE(Level().simpleMan->activeSelf());
        EXPECT_FALSE(Level().animatedMan->activeSelf());
    }
    EXPECT_EQ(Level().totalSteps, 5);
}

// The rotten piece shows at the height the next piece would take, sounds like an accepted
// piece, and the ladder then cracks, shakes, falls and drops the man; the lose screen is
// asked for 2.5 s after the drop.
TEST_F(Level10, TheRottenPieceShowsOnTopAndTheLadderFallsWithTheMan) {
    Bring(kPieces[0]);
    Bring(kPieces[1]);
    game.Advance(1.1);
    std::size_t before = game.ClipsStarted().size();
    game.Drag("RottenPiece", "Spot");
    EXPECT_TRUE(Level().isDeath);
    EXPECT_EQ(Level().totalSteps, 2);
    EXPECT_NEAR(Of("Ladder/RottenPart").localPosition().y, 2 * Level_10::kPartHeight, 1e-4f);
    EXPECT_TRUE(game.Find(kLevel + "/Ladder/RottenPart").activeSelf());

    double loseAfter = SecondsUntilClip("Lose", 4);
    EXPECT_NEAR(loseAfter, 2.5, 0.05);
    std::vector<std::string> clips = ClipsSince(before);
    std::vector<std::string> expected = {"Drag Start", "Drag End Success", "Crash", "Slip", "Thud",
                                         "Lose"};
    EXPECT_EQ(clips, expected);
    EXPECT_NEAR(SignedDegrees(Of("Ladder").localRotation().EulerAngles().z),
                Level_10::kFallenDegrees, 0.5f);
    EXPECT_TRUE(Level().fellMan->activeSelf());
}

// The winning piece: its voice line 0.5 s later, at the window the girl looks out and the
// man is amazed, the ladder falls all the same, and the win screen is asked for 3.25 s after
// the drop.
TEST_F(Level10, TheLastPieceReachesTheWindowAndTheLadderDropsTheManBeforeTheWin) {
    for (int i = 0; i < 9; ++i) Bring(kPieces[i]);
    game.Advance(1.1);
    std::size_t before = game.ClipsStarted().size();
    Bring(kPieces[9]);
    EXPECT_TRUE(Level().isWin);
    double winAfter = SecondsUntilClip("Win", 5);
    EXPECT_NEAR(winAfter, 3.25, 0.05);
    std::vector<std::string> clips = ClipsSince(before);
    std::vector<std::string> expected = {
        "Drag Start", "Door Open", "Drag Start", "Drag End Success", "Grunt", "Wow",
        "Slip",       "Thud",      "Win"};
    EXPECT_EQ(clips, expected);
    EXPECT_TRUE(Level().windowMaskObj->activeSelf());
    EXPECT_TRUE(Level().fellMan->activeSelf());
    EXPECT_FALSE(Level().ohMan->activeSelf());
}

// Every good ladder piece has a hint line and a voice line of its own; the rotten one
// neither.
TEST_F(Level10, EveryGoodPieceHasItsHintLineAndVoiceLine) {
    const std::size_t lines = Level().voiceOvers.size();
    std::set<int> steps;
    int good = 0;
    for (auto* item : game.Find(kLevel).GetComponentsInChildren<Level_10_Object>(true)) {
        if (!item->useForLadder) continue;
        SCOPED_TRACE(item->object().Path());
        if (item->useForDeath) {
            EXPECT_EQ(item->myHintNumberValue, kNoHintStep);
            continue;
        }
        ++good;
        ASSERT_GE(item->myHintNumberValue, 0);
        EXPECT_LT(static_cast<std::size_t>(item->myHintNumberValue), lines);
        EXPECT_TRUE(steps.insert(item->myHintNumberValue).second) << "a hint step twice";
    }
    EXPECT_EQ(good, Level().maxTotalSteps);
}

// The golden piece sparkles whenever it shows, not only the first time.
TEST_F(Level10, TheGoldenPieceSparklesEachTimeItShows) {
    std::size_t before = game.ClipsStarted().size();
    game.Tap("Gift");
    SceneObject& gold = game.Find(kLevel + "/GoldenPiece");
    gold.SetActive(false);
    game.Frames(1);
    gold.SetActive(true);
    game.Frames(1);
    std::vector<std::string> clips = ClipsSince(before);
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "Sparkle"), 2);
}

}  // namespace
}  // namespace ts
