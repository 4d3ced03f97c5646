#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "game/levels/level36/level_36.h"
#include "game/levels/level36/level_36_maid.h"
#include "game/levels/level36/level_36_object.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

const std::string kMaids = "/LevelParent/Level_36/Maid";

// The first question clears maid B3; B1 has walked out before (a maid no longer suspected),
// B4 is one of the other suspects.
class Level36Clues : public ::testing::Test {
  protected:
    void SetUp() override {
        game.LoadScene("GamePlay");
        game.Advance(Level_36::kFirstQuestionSeconds + 0.1);
    }
    Level_36& Level() { return game.Get<Level_36>("/LevelParent/Level_36"); }
    Level_36_Maid& Maid(const std::string& name) { return game.Get<Level_36_Maid>(kMaids + name); }
    // Which of a maid's pictures show, in her own words ("Normal", "ColorBlind/Green", ...).
    std::vector<std::string> Showing(const std::string& maid) {
        std::vector<std::string> shown;
        for (const char* picture :
             {"Normal", "Pimple", "ColorBlind", "ColorBlind/Green", "ColorBlind/Brown", "Socks",
              "BareFoot", "Lefti", "Righti", "ShortSkirt", "Height", "Height/Mark130",
              "Height/Mark140", "FingerPrint", "Final"})
            if (game.Find(kMaids + maid + "/" + picture).activeSelf()) shown.push_back(picture);
        return shown;
    }

    GameHarness game{"Level_36"};
};

using Pictures = std::vector<std::string>;

TEST_F(Level36Clues, EachClueShowsItsPicturesOnTheClearedAndTheOtherSuspects) {
    struct Case {
        const char* clue;
        std::function<void(Level_36&)> use;
        Pictures cleared;
        Pictures suspect;
    };
    const std::vector<Case> cases = {
        {"pimple", &Level_36::OnPimpleComplete, {"Pimple"}, {"Normal"}},
        {"colour cards",
         &Level_36::OnBagComplete,
         {"ColorBlind", "ColorBlind/Green"},
         {"ColorBlind", "ColorBlind/Brown"}},
        {"feet", &Level_36::OnFootComplete, {"Socks"}, {"BareFoot"}},
        {"money", &Level_36::OnCashComplete, {"Lefti"}, {"Righti"}},
        {"wind", &Level_36::OnWindowComplete, {"ShortSkirt"}, {"Normal"}},
        {"height",
         &Level_36::OnRulerComplete,
         {"Height", "Height/Mark140"},
         {"Height", "Height/Mark130"}},
        {"fingerprint", &Level_36::OnScannerComplete, {"Normal"}, {"FingerPrint"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clue);
        SetUp();
        Maid("B1").isAvailable = true;
        c.use(Level());
        EXPECT_EQ(Showing("B3"), c.cleared);
        EXPECT_EQ(Showing("B4"), c.suspect);
        EXPECT_EQ(Showing("B1"), Pictures{"Normal"}) << "a cleared maid is left alone";
        EXPECT_TRUE(Level().isManInMovement);

        // Shown until the cleared maid has walked off, then the suspects are themselves again
        // (a colour card or height mark stays as it was, hidden with its picture), and half a
        // second later the step counts.
        game.Advance(3.9);
        EXPECT_EQ(Showing("B4"), c.suspect);
        game.Advance(0.2);
        EXPECT_EQ(Showing("B4").front(), "Normal");
        for (const std::string& picture : Showing("B4"))
            EXPECT_TRUE(picture == "Normal" || picture.find('/') != std::string::npos) << picture;
        EXPECT_TRUE(Level().isManInMovement);
        game.Advance(0.5);
        EXPECT_FALSE(Level().isManInMovement);
        EXPECT_EQ(Level().totalSteps, 1);
    }
}

TEST_F(Level36Clues, AClearedMaidWalksOutOnceOnHerSideAtThreeUnitsASecond) {
    struct Case {
        const char* maid;
        float towards;
    };
    for (const Case& c : {Case{"B1", -15}, Case{"B5", 15}, Case{"F3", -15}}) {
        SCOPED_TRACE(c.maid);
        Level_36_Maid& maid = Maid(c.maid);
        float from = maid.transform().position().x;
        double seconds = std::fabs(c.towards - from) / Level_36_Maid::kWalkSpeed;
        maid.OnMove();
        EXPECT_TRUE(maid.isAvailable);
        game.Advance(seconds - 0.1);
        EXPECT_GT(std::fabs(maid.transform().position().x - c.towards), 1e-3f);
        game.Advance(0.2);
        EXPECT_NEAR(maid.transform().position().x, c.towards, 1e-3f);
    }
    Level_36_Maid& out = Maid("B2");
    out.isAvailable = true;
    float at = out.transform().position().x;
    out.OnMove();
    game.Advance(1);
    EXPECT_EQ(out.transform().position().x, at) << "a maid already out is not sent again";
}

TEST_F(Level36Clues, TheThingsMakeNoSoundButATapTargetPlaysItsOwnClip) {
    const std::string level = "/LevelParent/Level_36/";
    const size_t before = game.ClipsStarted().size();     // the music and the spoken intro
    game.Drag(level + "Magnifier", level + "Magnifier");  // let go on no place: back it goes
    game.Advance(0.3);
    EXPECT_TRUE(game.IsActive(level + "Magnifier"));
    EXPECT_FALSE(game.Get<Level_36_Object>(level + "Magnifier").isReturning);
    Level().OnPimpleComplete();  // as the magnifier's drop on the maids would
    game.Advance(4.6);
    game.Tap(level + "Bag");
    std::vector<std::string> clips = game.ClipsStarted();
    clips.erase(clips.begin(), clips.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(clips, std::vector<std::string>{"Cloth"});
}

}  // namespace
}  // namespace ts
