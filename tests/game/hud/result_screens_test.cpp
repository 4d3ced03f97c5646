/*
 * Drives the win and lose screens through a loaded HUD and checks what the player sees and hears
 * and what progress is kept. A test starts a screen through Ui(), steps frames, then reads scene
 * objects, stored preferences, sounds and analytics. Timed checks count from MarkCall, so
 * successive RunUntil calls name moments after the same call and do not add up.
 */
#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "engine/render/particle_effect.h"
#include "engine/ui/image.h"
#include "hud_scene.h"

namespace ts {
namespace {

class ResultScreens : public HudScene {
  protected:
    bool ParticlesPlaying() {
        return Object("/WinParticles").GetComponent<ParticleEffect>()->isPlaying();
    }
    std::string Icon(const std::string& path) {
        return Object(path).GetComponent<Image>()->sprite.emoji;
    }
    // Marks now as the moment of the call; RunUntil counts from here.
    void MarkCall() { called_ = engine().time(); }
    // Stops on the first frame at or past the moment, so it may overshoot by part of a frame; a
    // moment already passed runs no frame. Without MarkCall the count starts at engine time 0.
    void RunUntil(double secondsAfterCall) {
        while (engine().time() - called_ < secondsAfterCall) Frames(1);
    }

  private:
    double called_ = 0;
};

struct WinTiming {
    float wait;
    double progressAt;  // seconds after the call, give or take a frame
    double screenAt;
};

class WinScreenTiming : public ResultScreens, public ::testing::WithParamInterface<WinTiming> {};

TEST_P(WinScreenTiming, ProgressComesOneSecondBeforeTheScreenAndTheExtraButtonThreeAfter) {
    const WinTiming& timing = GetParam();
    // Checks sit this far before and after an expected moment, which leaves room for the frame
    // RunUntil may overshoot. With a wait of 4 the win is stored and heard at 3, the screen opens
    // at 4 and the extra button appears at 7.
    constexpr double kMargin = 0.05;
    LoadHud();
    Object("/Hud/HintPanel").SetActive(true);
    TakeSounds();
    MarkCall();
    Ui().ShowLevelWinScreen(timing.wait);
    // Where progress is due at 0 there is no earlier moment to look at.
    if (timing.progressAt > 0) {
        RunUntil(timing.progressAt - kMargin);
        EXPECT_EQ(Prefs::GetInt("Level", 0), 0);
        EXPECT_FALSE(ParticlesPlaying());
        EXPECT_TRUE(TakeSounds().empty());
    }
    RunUntil(timing.progressAt + kMargin);
    EXPECT_EQ(Prefs::GetInt("Level", 0), 1);
    EXPECT_EQ(Prefs::GetInt("Stage", 0), 1);
    EXPECT_TRUE(ParticlesPlaying());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Win Jingle"});
    EXPECT_EQ(analytics->completedLevels, std::vector<std::string>{"lvl_0"});

    RunUntil(timing.screenAt - kMargin);
    EXPECT_FALSE(Active("/Hud/WinScreen"));
    EXPECT_TRUE(Active("/Hud/HintPanel"));
    RunUntil(timing.screenAt + kMargin);
    EXPECT_TRUE(Active("/Hud/WinScreen"));
    // The panel was switched on before the call, so finding it off here shows that the screen
    // closed it.
    EXPECT_FALSE(Active("/Hud/HintPanel")) << "the result screen closes the blocking panels";
    EXPECT_FALSE(Active("/Hud/WinScreen/NoThanks"));
    RunUntil(timing.screenAt + 3 - kMargin);
    EXPECT_FALSE(Active("/Hud/WinScreen/NoThanks"));
    RunUntil(timing.screenAt + 3 + kMargin);
    EXPECT_TRUE(Active("/Hud/WinScreen/NoThanks"));
}

// A wait of 0.5 is held to the same moments as a wait of 1: progress comes at once and the screen
// still follows a full second later.
INSTANTIATE_TEST_SUITE_P(Waits, WinScreenTiming,
                         ::testing::Values(WinTiming{1, 0, 1}, WinTiming{4, 3, 4},
                                           WinTiming{0.5f, 0, 1}));

TEST_F(ResultScreens, TheWinScreenShowsTheLevelJustWon) {
    // Stage is ahead of the level played: winning index 3 moves Level on to 4 but must not pull
    // Stage back from 7.
    Prefs::SetInt("Stage", 7);
    LoadHud(3);
    Ui().ShowLevelWinScreen(1);
    Run(1.1);
    EXPECT_EQ(Icon("/Hud/WinScreen/Icon"), "1F43F");
    EXPECT_EQ(Label("/Hud/WinScreen/Level"), "Level 4");
    EXPECT_EQ(Prefs::GetInt("Level", 0), 4);
    EXPECT_EQ(Prefs::GetInt("Stage", 0), 7);
}

// The largest int, as a damaged file may hold, once overflowed both the text and the
// progression; the level played is the one the stored value folds to.
TEST_F(ResultScreens, AStoredLevelPastTheListShowsAndMovesOnFromTheLevelPlayed) {
    // INT_MAX is 2147483647, which leaves 21 when divided by 37. Index 21 reads as Level 22 and
    // moves on to 22, while Stage comes down to 37.
    Prefs::SetInt("Stage", INT_MAX);
    LoadHud(INT_MAX);
    Ui().ShowLevelWinScreen(1);
    Run(1.1);
    EXPECT_EQ(Label("/Hud/WinScreen/Level"), "Level 22");
    EXPECT_EQ(Prefs::GetInt("Level", 0), 22);
    EXPECT_EQ(Prefs::GetInt("Stage", 0), 37);
}

TEST_F(ResultScreens, TheLoseScreenReportsTheFailureAndKeepsTheProgress) {
    Prefs::SetInt("Stage", 5);
    LoadHud(3);
    Object("/Hud/PausePanel").SetActive(true);
    TakeSounds();
    MarkCall();
    Ui().ShowLevelLoseScreen(2);
    EXPECT_EQ(analytics->failedLevels, std::vector<std::string>{"lvl_3"});
    EXPECT_EQ(TakeDesignEvents(), std::vector<std::string>{"lvl_3_fail"});
    // Picture and label are already set when the call returns, two seconds before the screen
    // opens.
    EXPECT_EQ(Icon("/Hud/LoseScreen/Icon"), "1F439");
    EXPECT_EQ(Label("/Hud/LoseScreen/Level"), "Level 4");
    Frames(1);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Lose Sting"});
    RunUntil(1.95);
    EXPECT_FALSE(Active("/Hud/LoseScreen"));
    RunUntil(2.05);
    EXPECT_TRUE(Active("/Hud/LoseScreen"));
    EXPECT_FALSE(Active("/Hud/PausePanel"));
    EXPECT_EQ(Prefs::GetInt("Level", 0), 3);
    EXPECT_EQ(Prefs::GetInt("Stage", 0), 5);
}

TEST_F(ResultScreens, ALevelWithoutAPictureKeepsTheScreensPicture) {
    LoadHud(20);
    // Read before the call, because index 20 must leave this picture as it was while the label
    // still changes to Level 21.
    std::string before = Icon("/Hud/LoseScreen/Icon");
    Ui().ShowLevelLoseScreen(0);
    Run(0.1);
    EXPECT_TRUE(Active("/Hud/LoseScreen"));
    EXPECT_EQ(Icon("/Hud/LoseScreen/Icon"), before);
    EXPECT_EQ(Label("/Hud/LoseScreen/Level"), "Level 21");
}

}  // namespace
}  // namespace ts
