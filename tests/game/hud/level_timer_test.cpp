/*
 * Follows a level's countdown from its opening count-up to running out, and then through revive,
 * giving up or a win. TimerLevel writes the scene data, StartCountdown builds it and steps frames
 * until the timer reports its start, and Run or Expire lets seconds pass. The HUD must be loaded
 * first, and a remote length has to be set before the level is built. Results are read from the
 * timer, the dial, the panels, the sounds and the design events. The parameterized fixtures cover
 * missed videos and the optional give-up action.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "hud_scene.h"

namespace ts {
namespace {

std::string TimerLevel(int timerTime, int extraAddedTime = 0, bool giveUpWired = true,
                       bool useTimer = true) {
    std::string giveUp = giveUpWired
                             ? R"(, "onGiveUP": [ { "target": "/GaveUp", "call": "SetActive",
                                                    "arg": true } ])"
                             : "";
    // Returns two neighbouring objects joined by a comma, which BuildLevel wraps in its object
    // array. "GaveUp" starts inactive, so finding it active proves that the give-up action ran.
    return R"({ "name": "Level", "scripts": [ { "type": "Level_Timer", "timerTime": )" +
           std::to_string(timerTime) + R"(, "extraAddedTime": )" + std::to_string(extraAddedTime) +
           R"(, "useTimerInThisLevel": )" + (useTimer ? "true" : "false") + giveUp +
           R"( } ] }, { "name": "GaveUp", "active": false })";
}

class LevelTimer : public HudScene {
  protected:
    // Builds the level and runs its opening count-up; returns the highest label shown before the
    // countdown began.
    std::string StartCountdown(const std::string& level) {
        BuildLevel(level);
        std::string highest;
        // The limit of 600 frames keeps a timer that never starts from hanging the test; the check
        // after the loop then fails instead.
        for (int frame = 0; frame < 600 && !Timer().start; ++frame) {
            Frames(1);
            // Comparing text works because these labels have the same "MM:SS" width with leading
            // zeros, so "02:59" sorts above "02:58".
            if (Label("/Hud/Timer/Label") > highest) highest = Label("/Hud/Timer/Label");
        }
        EXPECT_TRUE(Timer().start);
        Frames(1);
        return highest;
    }
    float Fill() { return Object("/Hud/Timer/Fill").GetComponent<Image>()->fillAmount; }
    // Runs the countdown out, from a level counting with `seconds` left.
    void Expire(int seconds) { Run(seconds + 0.1); }
};

TEST_F(LevelTimer, TheRemoteLengthAndTheExtraTimeMakeTheCountdown) {
    FirebaseManager::levelTimer = 180;
    LoadHud();
    // The remote 180 replaces the level's own 120, and the extra 15 is added on top: 195 s, or
    // 03:15. The count-up still peaks at 02:59, below the 180 without the extra time.
    std::string highest = StartCountdown(TimerLevel(120, 15));
    EXPECT_EQ(highest, "02:59");
    EXPECT_TRUE(Active("/Hud/Timer"));
    EXPECT_EQ(Timer().timerTime, 195);
    EXPECT_EQ(Label("/Hud/Timer/Label"), "03:15");
    EXPECT_FLOAT_EQ(Fill(), 1);
    Run(1);
    EXPECT_EQ(Label("/Hud/Timer/Label"), "03:14");
    // The dial shows the share of the full length that is left, so one second costs 1/195.
    EXPECT_FLOAT_EQ(Fill(), 194.0f / 195);
}

TEST_F(LevelTimer, WithoutARemoteLengthTheLevelKeepsItsOwnAndNoExtraTime) {
    LoadHud();
    // SetUp leaves the remote length at 0, which means none. The level keeps its 4 s and the extra
    // 15 is ignored.
    StartCountdown(TimerLevel(4, 15));
    EXPECT_EQ(Timer().timerTime, 4);
    EXPECT_EQ(Label("/Hud/Timer/Label"), "00:04");
}

TEST_F(LevelTimer, RunningOutOpensTheRevivePanelWithItsSoundsAndEvent) {
    LoadHud(4);
    StartCountdown(TimerLevel(3));
    // Discards the sounds of the opening, so that the next call returns only those of the
    // countdown.
    TakeSounds();
    Run(1);
    EXPECT_EQ(Timer().timerTime, 2);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Tick"});
    EXPECT_FALSE(Active("/Hud/RevivePanel"));
    Run(2);
    EXPECT_EQ(Timer().timerTime, 0);
    EXPECT_EQ(Label("/Hud/Timer/Label"), "00:00");
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_TRUE(Active("/Hud/RevivePanel"));
    EXPECT_EQ(Ui().cur_Level_Timer.get(), &Timer());
    // These two seconds pass through 1 and 0 without another tick; only the sound of running out
    // is heard.
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Time Up"});
    EXPECT_EQ(TakeDesignEvents(), std::vector<std::string>{"lvl_4_out_of_time"});
}

TEST_F(LevelTimer, ABlockingPanelFreezesTheCountAndTheWarningRepeats) {
    LoadHud();
    StartCountdown(TimerLevel(5));
    Object("/Hud/PausePanel").SetActive(true);
    Run(3);
    EXPECT_EQ(Timer().timerTime, 5);
    EXPECT_EQ(Label("/Hud/Timer/Label"), "00:05");
    Object("/Hud/PausePanel").SetActive(false);
    Run(3);
    EXPECT_EQ(Timer().timerTime, 2);
    // Clears what was heard on the way down to 2, so the three ticks below come from the three
    // frozen seconds alone.
    TakeSounds();
    Object("/Hud/HintPanel").SetActive(true);
    Run(3);
    EXPECT_EQ(Timer().timerTime, 2);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Tick", "Tick", "Tick"}));
    EXPECT_FALSE(Active("/Hud/RevivePanel"));
}

TEST_F(LevelTimer, AWinWithOneSecondLeftNeverOpensTheRevivePanel) {
    LoadHud();
    StartCountdown(TimerLevel(2));
    Run(1);
    ASSERT_EQ(Timer().timerTime, 1);
    // Set while one second is left: the count still reaches 0, but a finished level must neither
    // open the panel nor send the event.
    Timer().isLevelFinished = true;
    Run(3);
    EXPECT_EQ(Timer().timerTime, 0);
    EXPECT_FALSE(Active("/Hud/RevivePanel"));
    EXPECT_FALSE(Sent("lvl_0_out_of_time"));
}

TEST_F(LevelTimer, AWatchedReviveVideoGivesSixtySecondsOnce) {
    LoadHud();
    StartCountdown(TimerLevel(2));
    Expire(2);
    ASSERT_TRUE(Active("/Hud/RevivePanel"));
    TakeDesignEvents();
    NextVideo(VideoEnding::Reward);
    Ui().Revive();
    LetVideoEnd();
    EXPECT_FALSE(Active("/Hud/RevivePanel"));
    EXPECT_EQ(Timer().timerTime, 60);
    // The full length changes along with the time left, so the dial is full again at 60/60 and not
    // 60/2.
    EXPECT_EQ(Timer().maxTime, 60);
    EXPECT_EQ(Label("/Hud/Timer/Label"), "01:00");
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(TakeDesignEvents(), std::vector<std::string>{"lvl_0_out_of_time_reward_taken"});
    Run(10);
    // If the countdown that ran out were still going beside the new one, more than 10 s would be
    // gone.
    EXPECT_EQ(Timer().timerTime, 50) << "one countdown, one second at a time";
    Run(50);
    EXPECT_TRUE(Active("/Hud/RevivePanel")) << "a revived level can run out again";
}

TEST_F(LevelTimer, ReviveRestartsTheCountdownInsteadOfAddingASecondOne) {
    LoadHud();
    StartCountdown(TimerLevel(30));
    Timer().Revive();
    // Each call sets the time to 60 rather than adding to it. With two countdowns side by side, 10
    // s would leave 40 instead of 50.
    Timer().Revive();
    Run(10);
    EXPECT_EQ(Timer().timerTime, 50);
}

enum class Miss { Closed, Failed, NoService };

// The three ways to get no reward; each must have the same outcome, so the test body differs only
// in how the video is spoiled.
class ReviveMissed : public LevelTimer, public ::testing::WithParamInterface<Miss> {};

TEST_P(ReviveMissed, LeavesThePanelOpenAndTheTimeUnchanged) {
    LoadHud();
    StartCountdown(TimerLevel(1));
    Expire(1);
    ASSERT_TRUE(Active("/Hud/RevivePanel"));
    TakeDesignEvents();
    if (GetParam() == Miss::NoService)
        engine().Destroy(Object("/Ads"));
    else
        NextVideo(GetParam() == Miss::Closed ? VideoEnding::Close : VideoEnding::Fail);
    Ui().Revive();
    LetVideoEnd();
    // Two more seconds would show a countdown that had been restarted by mistake, or a reward that
    // came late.
    Run(2);
    EXPECT_TRUE(Active("/Hud/RevivePanel"));
    EXPECT_EQ(Timer().timerTime, 0);
    EXPECT_TRUE(TakeDesignEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(Endings, ReviveMissed,
                         ::testing::Values(Miss::Closed, Miss::Failed, Miss::NoService),
                         [](const ::testing::TestParamInfo<Miss>& info) {
                             switch (info.param) {
                                 case Miss::Closed:
                                     return "Closed";
                                 case Miss::Failed:
                                     return "Failed";
                                 case Miss::NoService:
                                     return "NoService";
                             }
                             return "";
                         });

class GiveUp : public LevelTimer, public ::testing::WithParamInterface<bool> {};

// With no action wired, giving up must still close the panel and send its event; only "GaveUp"
// stays inactive.
TEST_P(GiveUp, RunsTheLevelsGiveUpWhenWiredAndClosesThePanel) {
    bool wired = GetParam();
    LoadHud();
    StartCountdown(TimerLevel(1, 0, wired));
    Expire(1);
    TakeDesignEvents();
    Ui().GiveUP();
    EXPECT_EQ(Active("/GaveUp"), wired);
    EXPECT_FALSE(Active("/Hud/RevivePanel"));
    EXPECT_EQ(TakeDesignEvents(), std::vector<std::string>{"lvl_0_out_of_time_cross"});
}

INSTANTIATE_TEST_SUITE_P(Wiring, GiveUp, ::testing::Bool());

TEST_F(LevelTimer, ALevelWithoutTimerShowsNoDialAndNeverRunsOut) {
    LoadHud();
    // StartCountdown would not do here, as it waits for a start that this level never makes and
    // then fails.
    BuildLevel(TimerLevel(2, 0, true, false));
    Run(10);
    EXPECT_FALSE(Active("/Hud/Timer"));
    EXPECT_FALSE(Timer().start);
    EXPECT_EQ(Timer().timerTime, 2);
    EXPECT_FALSE(Active("/Hud/RevivePanel"));
}

}  // namespace
}  // namespace ts
