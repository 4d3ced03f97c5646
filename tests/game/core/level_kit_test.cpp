/*
 * Calls the shared level code directly and reads back the level's flags, the log and the screens.
 * Most tests use the TestLevel of the loaded play scene and count steps by calling StepCompleted
 * instead of playing them. The flags isWin and isDeath exclude each other: the ending that comes
 * first shuts out the other. The busy guard works through isManInMovement, which tap targets ask
 * before they react.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "game/core/blink_loop.h"
#include "game/core/busy_guard.h"
#include "game/core/object_groups.h"
#include "game/hud/level_timer.h"
#include "play_scene.h"
#include "test_level.h"

// What the level kit gives a level beyond the contract's plain forms: the order of a step
// and of the win start with the level's hooks, a level's own kind of step, the two shapes
// of a failure, the busy guard and the blink loop.
namespace ts {
namespace {

constexpr const char* kLevel = "/LevelParent/Level_A";
constexpr Vec2 kCabinet{-3, 4};

// Holds the level busy until it is told to let go, as a character's action does.
Sequence HoldBusy(BusyGuard busy, const bool* done) {
    // The flag is read through a pointer, so the caller's variable must outlive the sequence. The
    // guard is a parameter by value and lives in the coroutine's frame, so stopping the sequence
    // here destroys it, which lets the level go without reaching the release below.
    co_await WaitUntil([done] { return *done; });
    busy.Release();
}

class LevelKitTest : public PlayScene {
  protected:
    void SetUp() override {
        PlayScene::SetUp();
        Load("GamePlay");
    }
    TestLevel& Level() { return Script<TestLevel>(kLevel); }
    Level_Timer& Timer() { return Script<Level_Timer>(std::string(kLevel) + "/Timer"); }
    SceneObject& Part(const std::string& path) { return Object(std::string(kLevel) + "/" + path); }
};

TEST_F(LevelKitTest, AStepAndTheWinRunThroughTheLevelsHooksInOrder) {
    TestLevel& level = Level();
    level.StepCompleted();
    EXPECT_FALSE(level.isWin);
    level.StepCompleted();
    // Each step is counted first and tested against the goal of two second, so every count is
    // followed by its verdict.
    EXPECT_EQ(level.heard, (std::vector<std::string>{"counted 1", "short of the goal", "counted 2",
                                                     "before the win, won"}))
        << "the hook before the win comes before the countdown is told";
    EXPECT_TRUE(Timer().isLevelFinished);
    EXPECT_TRUE(log.Contains("Level_Complete"));

    // Asks for the test again on a level already won; the list must stay at four entries, so no
    // hook is heard twice.
    level.CheckWinCondition();
    EXPECT_EQ(level.heard.size(), 4u) << "a won level tests nothing more";
    runner.Advance(1.1);
    EXPECT_TRUE(Object("/Canvas/Win").activeSelf());
}

TEST_F(LevelKitTest, ALevelCountingItsOwnKindOfStepWinsOnItAndMayWriteNoWinLine) {
    PieceLevel& level = engine().CreateObject("Pieces").AddComponent<PieceLevel>();
    // The level was added while the game runs, so it gets a frame to start before its steps are
    // counted.
    runner.StepFrames(1);
    // Four steps against a goal of three: the last one must be dropped. totalSteps stays 0 because
    // this level counts its pieces elsewhere, and StepsDone reports those.
    for (int piece = 0; piece < 4; ++piece) level.StepCompleted();
    EXPECT_EQ(level.pieces, 3) << "never past the goal";
    EXPECT_EQ(level.totalSteps, 0);
    EXPECT_EQ(level.StepsDone(), 3);
    EXPECT_TRUE(level.isWin);
    EXPECT_FALSE(log.Contains("Level_Complete"));
}

TEST_F(LevelKitTest, AFailureComesAtOnceOrAfterTheLevelsScene) {
    struct Case {
        const char* what;
        std::function<void(TestLevel&)> fail;
        bool countdownTold;
        // Zero means the screen may come at once, and the check for its absence is left out.
        double noScreenYet;  // seconds after the failure
        double screenBy;
    };
    // The second row has a scene of 0.5 s followed by about two seconds of failure, so the screen
    // is due near 2.5 s, between the two limits.
    const Case cases[] = {
        {"at once", [](TestLevel& l) { l.FailAtOnce(); }, false, 0, 0.05},
        {"after a scene", [](TestLevel& l) { l.FailAfterScene(0.5); }, true, 2.4, 2.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load("GamePlay");
        // Emptied after the load, so that a failure line found below belongs to this case.
        log.Clear();
        TestLevel& level = Level();
        c.fail(level);
        EXPECT_TRUE(level.isDeath);
        EXPECT_EQ(Timer().isLevelFinished, c.countdownTold);
        EXPECT_EQ(log.Contains("Level_Fail"), c.countdownTold);
        if (c.noScreenYet > 0) {
            runner.Advance(c.noScreenYet);
            EXPECT_FALSE(Object("/Canvas/Lose").activeSelf());
        }
        runner.Advance(c.screenBy - c.noScreenYet);
        EXPECT_TRUE(Object("/Canvas/Lose").activeSelf());
    }
}

// Random play once won a level and failed it 0.3 s later with a tap still on its way.
TEST_F(LevelKitTest, AWonLevelNeverFailsAndAFailedOneNeitherWinsNorFailsAgain) {
    TestLevel& level = Level();
    level.StepCompleted();
    level.StepCompleted();
    level.FailAtOnce();
    level.FailAfterScene(0);
    EXPECT_FALSE(level.isDeath);
    EXPECT_FALSE(log.Contains("Level_Fail"));
    // Well past the time either screen takes, so a late lose screen would show up too.
    runner.Advance(3);
    EXPECT_TRUE(Object("/Canvas/Win").activeSelf());
    EXPECT_FALSE(Object("/Canvas/Lose").activeSelf());

    // With the progress left on the next level, the load would bring up Level_B and the path to
    // Level_A would find nothing.
    Prefs::SetInt("Level", 0);  // the win moved the progress on
    Load("GamePlay");
    log.Clear();
    TestLevel& again = Level();
    again.isDeath = true;  // as a level's own failure scene marks it first
    // Has to go through although isDeath is already up, so that flag alone must not stop it. What
    // it must refuse is a second failure, and the two steps below that would otherwise win.
    again.FailAfterScene(0);
    again.FailAtOnce();
    again.StepCompleted();
    again.StepCompleted();
    EXPECT_FALSE(again.isWin);
    runner.Advance(2.5);
    EXPECT_TRUE(Object("/Canvas/Lose").activeSelf());
    EXPECT_FALSE(Object("/Canvas/Win").activeSelf());
    int failures = 0;
    // The comparison adds 1 for each matching line and 0 for the others.
    for (const LogEntry& entry : log.Entries()) failures += entry.message == "Level_Fail";
    EXPECT_EQ(failures, 1);
}

TEST_F(LevelKitTest, TheCompanionsFindTheirLevelAbove) {
    EXPECT_EQ(Script<TestSpot>(std::string(kLevel) + "/OtherSpot").level.get(), &Level())
        << "left out of scene data";
    EXPECT_EQ(Level()._Timer.get(), &Timer()) << "written in scene data";
}

TEST_F(LevelKitTest, ABusyGuardHoldsTheLevelBusyUntilItLetsGo) {
    TestLevel& level = Level();
    {
        BusyGuard busy = BusyGuard::Begin(level);
        ASSERT_TRUE(busy);
        EXPECT_TRUE(level.isManInMovement);
        EXPECT_FALSE(level.IsIdle());
        Tap(kCabinet);
        EXPECT_FALSE(Part("Towel").activeSelf()) << "a busy level's tap target refuses";
        // Released by hand inside the block; the guard's end at the brace then finds nothing left
        // to hold.
        busy.Release();
        EXPECT_FALSE(level.isManInMovement);
    }
    { BusyGuard::Begin(level).Keep(); }
    EXPECT_TRUE(level.isManInMovement) << "kept for good";
    // Cleared by hand, because a kept guard no longer does it and the next Begin should start from
    // an idle level.
    level.isManInMovement = false;
    { BusyGuard forgotten = BusyGuard::Begin(level); }
    EXPECT_FALSE(level.isManInMovement) << "a guard that goes lets go";

    bool done = false;
    // The guard is begun while the argument is built and moves into the sequence, so the level is
    // busy from this call on.
    SequenceHandle action = level.StartSequence(HoldBusy(BusyGuard::Begin(level), &done));
    runner.StepFrames(3);
    EXPECT_TRUE(level.isManInMovement) << "the action's sequence holds it";
    done = true;
    runner.StepFrames(1);
    EXPECT_FALSE(level.isManInMovement);
    done = false;
    action = level.StartSequence(HoldBusy(BusyGuard::Begin(level), &done));
    // Stopped while done is still false, so the release can only come from the guard being
    // destroyed with the sequence.
    level.StopSequence(action);
    runner.StepFrames(1);
    EXPECT_FALSE(level.isManInMovement) << "a stopped action lets go too";

    level.isWin = true;
    // The guard comes back empty and the flag is left down, so callers have to test it before they
    // act.
    EXPECT_FALSE(BusyGuard::Begin(level)) << "a won level takes no action";
    EXPECT_FALSE(level.isManInMovement);
}

// Two overlays, off at once, on for 30 frames after every 120, also once the level is won.
TEST_F(LevelKitTest, ABlinkLoopShowsTheOverlaysForAMomentEveryFewSecondsForGood) {
    TestLevel& level = Level();
    SceneObject& left = engine().CreateObject("LeftEyes");
    SceneObject& right = engine().CreateObject("RightEyes");
    std::vector<int> blinks;
    level.StartSequence(BlinkLoop({left, right}, [&](int blink) { blinks.push_back(blink); }));
    // Off before a single frame has run: starting the sequence already hides both.
    EXPECT_FALSE(left.activeSelf());
    EXPECT_FALSE(right.activeSelf());
    for (int blink = 0; blink < 3; ++blink) {
        SCOPED_TRACE(testing::Message() << "blink " << blink);
        // Frame 120 shows the overlays and 30 frames later they go, so a round is 150 frames and
        // blink 2 comes at 120 + 2 * 150 = 420.
        runner.StepFrames(119);
        EXPECT_FALSE(left.activeSelf());
        runner.StepFrames(1);
        EXPECT_TRUE(left.activeSelf());
        EXPECT_TRUE(right.activeSelf());
        EXPECT_EQ(blinks.back(), blink);
        runner.StepFrames(29);
        EXPECT_TRUE(right.activeSelf());
        runner.StepFrames(1);
        EXPECT_FALSE(right.activeSelf());
        // Set at the end of the first round, so the second and third run on a won level.
        level.isWin = true;
    }
}

TEST_F(LevelKitTest, SwitchingSkipsWhatIsMissingOrGone) {
    SceneObject& gone = engine().CreateObject("Gone");
    SceneObject& kept = engine().CreateObject("Kept");
    Ref<SceneObject> dead = gone;
    engine().Destroy(gone);
    SetActive(dead, true);
    // The live object stands last, so it is only reached if the dead and the null entry are passed
    // over and do not end the walk.
    SetAllActive({dead, nullptr, kept}, false);
    EXPECT_FALSE(kept.activeSelf());
}

}  // namespace
}  // namespace ts
