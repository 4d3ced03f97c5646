/*
 * Plays the test level with the pointer and checks the rules its items, tap targets, hint lines,
 * tap effect, endings and idle help keep. SetUp loads the play scene for each test, and tests with
 * a table load it again per case, because a press can destroy colliders or switch objects off for
 * good. Presses aim at the world positions below, which have to match the level's layout. The
 * input helpers run frames of their own, so the exact frame counts include them.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/collider2d.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/hint_step.h"
#include "game/hud/hint_text.h"
#include "game/hud/hints_manager.h"
#include "game/hud/level_hints.h"
#include "game/hud/level_timer.h"
#include "game/hud/ui_manager.h"
#include "play_scene.h"
#include "test_level.h"

namespace ts {
namespace {

// Where the objects of the test level stand (world units).
constexpr Vec2 kShelf{-3, 0};
constexpr Vec2 kSpot{3, 0};
// This target reacts to drops as well, but wants another item, so the socks are sent back from it.
constexpr Vec2 kOtherSpot{3, 4};
constexpr Vec2 kWall{3, -4};
constexpr Vec2 kTable{0, 4};
constexpr Vec2 kCabinet{-3, 4};
constexpr Vec2 kLamp{3, 7};
constexpr Vec2 kBell{-3, 7};
// Has to stay clear of all colliders: it serves both as a drop on nothing and as a press no object
// takes.
constexpr Vec2 kEmpty{0, -4};

constexpr const char* kLevel = "/LevelParent/Level_A";

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Measures the length of the difference, with room for rounding after tweens and changes of
// parent. Used on angles it knows no wrap, so 359.99 degrees is not near 0.
bool Near(Vec3 a, Vec3 b) {
    return (a - b).Length() < 1e-4f;
}

class LevelContractTest : public PlayScene {
  protected:
    void SetUp() override {
        PlayScene::SetUp();
        Load("GamePlay");
    }
    TestLevel& Level() { return Script<TestLevel>(kLevel); }
    // Found by its path under the shelf, which stops matching once the item is held and has no
    // parent. Take the reference before the press and keep it.
    TestItem& Socks() { return Script<TestItem>(std::string(kLevel) + "/Shelf/Socks"); }
    SceneObject& Part(const std::string& path) { return Object(std::string(kLevel) + "/" + path); }
    // The index is not checked, so it must be one of the lines of the current list.
    bool HintDone(int index) {
        return HintsManager::Instance()->currentLevelHints->myAllHints[index]->isCompleted;
    }
    void Pause(bool open) { Object("/Canvas/Pause").SetActive(open); }
};

TEST_F(LevelContractTest, ADropOnATriggerIsAcceptedAndReportsItsHintStep) {
    TestItem& socks = Socks();
    Transform& t = socks.transform();
    PressAt(kShelf);
    EXPECT_TRUE(socks.isDrag);
    EXPECT_EQ(t.parent(), nullptr) << "held items leave their parent";
    // With no parent, local values are world values: the item grows from its resting 0.5 to 0.55,
    // a tenth more, and its resting tilt of 30 degrees is gone.
    EXPECT_TRUE(Near(t.localScale(), Vec3(0.55f, 0.55f, 0.55f)));
    EXPECT_TRUE(Near(t.eulerAngles(), Vec3()));
    EXPECT_EQ(socks.myRenderer->sortingOrder, 100);
    EXPECT_TRUE(Contains(ClipsStarted(), "Pick"));

    MoveTo(kSpot);
    EXPECT_TRUE(Near(t.position(), Vec3(kSpot))) << "DragSpeed 1 keeps the item under the pointer";
    Release();
    EXPECT_TRUE(socks.isPlaced);
    EXPECT_EQ(Level().totalSteps, 1);
    EXPECT_TRUE(HintDone(1));
    EXPECT_FALSE(HintDone(0));
    EXPECT_TRUE(Contains(analytics->design, "lvl_0_step_1"));
    EXPECT_EQ(ClipsStarted().back(), "Placed");

    // The item counts as placed at the release, but its object is switched off only a little
    // later.
    runner.Advance(0.1);
    EXPECT_FALSE(socks.object().activeSelf());
}

TEST_F(LevelContractTest, ARefusedDropReturnsOverAQuarterSecondAndCannotBeTakenMeanwhile) {
    struct Case {
        const char* what;
        Vec2 drop;
    };
    const Case cases[] = {
        {"on nothing", kEmpty},
        {"on a collider that is no trigger", kWall},
        {"on a target that takes another item", kOtherSpot},
    };
    for (const Case& c : cases) {
        Load("GamePlay");
        SCOPED_TRACE(c.what);
        TestItem& socks = Socks();
        Transform& t = socks.transform();
        Drag(kShelf, c.drop);
        EXPECT_FALSE(socks.isPlaced);
        EXPECT_TRUE(socks.isReturning);
        // The parent is given back at the release, before the way home begins, so the return ends
        // at a local position of zero.
        EXPECT_EQ(t.parent(), &Part("Shelf").transform());
        EXPECT_EQ(ClipsStarted().back(), "Refused");
        EXPECT_EQ(Level().totalSteps, 0);

        // The return takes 15 frames from the one after the release; a tap takes
        // two.
        Tap(t.position().xy());
        EXPECT_FALSE(socks.isDrag) << "returning items refuse the press";
        // The tap's 2 frames and these 12 make 14, one short of the end, so the item must still be
        // on its way. The next single frame is the fifteenth.
        runner.StepFrames(12);
        EXPECT_TRUE(socks.isReturning);
        EXPECT_EQ(socks.myRenderer->sortingOrder, 100);
        runner.StepFrames(1);
        EXPECT_FALSE(socks.isReturning);
        // The order drops back to 20 only on arrival; until then the item is drawn as high as a
        // held one.
        EXPECT_EQ(socks.myRenderer->sortingOrder, 20);
        EXPECT_TRUE(Near(t.localPosition(), Vec3()));
        EXPECT_TRUE(Near(t.localScale(), Vec3(0.5f, 0.5f, 0.5f)));
        EXPECT_NEAR(t.localEulerAngles().z, 30, 1e-3);

        PressAt(kShelf);
        EXPECT_TRUE(socks.isDrag) << "home again, it can be taken";
        // Lets go, so the pointer is up when the next case begins.
        Release();
    }
}

TEST_F(LevelContractTest, NothingReactsWhileABlockingPanelIsOpen) {
    Pause(true);
    Drag(kShelf, kSpot);
    Tap(kCabinet);
    Tap(kEmpty);
    EXPECT_FALSE(Socks().isDrag);
    // The lookup by path works here because the refused press never took the item off its shelf.
    EXPECT_TRUE(Near(Socks().transform().position(), Vec3(kShelf)));
    EXPECT_FALSE(Part("Towel").activeSelf());
    EXPECT_FALSE(Object("/ClickFx").GetComponent<ParticleEffect>()->isPlaying());
    EXPECT_FALSE(Contains(ClipsStarted(), "Pick"));
}

TEST_F(LevelContractTest, ATapTargetReactsOnceAndCompletesAfterItsTime) {
    Tap(kCabinet);
    EXPECT_TRUE(Part("Towel").activeSelf());
    EXPECT_FALSE(Part("Cabinet/Door").activeSelf());
    EXPECT_EQ(Part("Cabinet").GetComponent<Collider2D>(), nullptr) << "destroyed at once";
    EXPECT_TRUE(HintDone(0));
    EXPECT_TRUE(Contains(analytics->design, "lvl_0_step_0"));
    std::vector<std::string> clips = ClipsStarted();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "Door"), 1);

    // The press went down one frame before the release: 29 frames since the
    // press.
    runner.StepFrames(28);
    EXPECT_FALSE(Part("Prize").activeSelf());
    runner.StepFrames(1);
    EXPECT_TRUE(Part("Prize").activeSelf());

    // Hidden again by hand, so that a second completion would give itself away by showing it.
    Part("Prize").SetActive(false);
    Tap(kCabinet);
    runner.Advance(1);
    EXPECT_FALSE(Part("Prize").activeSelf()) << "onComplete ran once";
    clips = ClipsStarted();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "Door"), 1);
}

TEST_F(LevelContractTest, ATapTargetThatCompletesAtOnceNeverCompletesAgainLater) {
    TestLevel& level = Level();
    Tap(kBell);
    EXPECT_EQ(level.totalSteps, 1) << "onComplete ran with the tap";
    // Long enough for a delayed completion to arrive: the cabinet's takes 30 frames, and this runs
    // a whole second.
    runner.Advance(1);
    EXPECT_EQ(level.totalSteps, 1) << "and no CallInvoke ran it again";
    EXPECT_EQ(Part("Bell").GetComponent<Collider2D>(), nullptr);
}

TEST_F(LevelContractTest, AHintStepIsReportedOncePerActionAndNeverForNone) {
    // Filters the step events out, because the start of the level reports into the same list.
    auto steps = [&] {
        std::vector<std::string> found;
        for (const std::string& name : analytics->design)
            if (name.find("_step_") != std::string::npos) found.push_back(name);
        return found;
    };
    Tap(kCabinet);
    Tap(kCabinet);
    EXPECT_EQ(steps(), std::vector<std::string>{"lvl_0_step_0"});
    Tap(kLamp);  // completes no hint step
    EXPECT_EQ(steps(), std::vector<std::string>{"lvl_0_step_0"});
}

TEST_F(LevelContractTest, AHintLineMarkedOnTheListAloneSendsNothingAndSkipsLinesItLacks) {
    const size_t lines = HintsManager::Instance()->currentLevelHints->myAllHints.size();
    ShowHintStepCompleted(1);
    // The number of lines is the first index past the end, so this and the two calls below cover
    // both sides of the range and the value for no step.
    ShowHintStepCompleted(static_cast<int>(lines));
    ShowHintStepCompleted(-1);
    ShowHintStepCompleted(kNoHintStep);
    EXPECT_TRUE(HintDone(1));
    EXPECT_FALSE(HintDone(0));
    for (const std::string& name : analytics->design)
        EXPECT_EQ(name.find("_step_"), std::string::npos) << name;
}

TEST_F(LevelContractTest, TheTapEffectPlaysOnlyOnPressesNoLevelObjectTook) {
    struct Case {
        const char* what;
        Vec2 at;
        bool plays;
        // These two default to false, so only the last two rows of the table need to name them.
        bool paused = false;
        bool won = false;
    };
    const Case cases[] = {
        {"empty space", kEmpty, true},
        {"a drop target, not a level object", kSpot, true},
        {"a level object without a script", kTable, false},
        {"a tap target that destroys its collider", kCabinet, false},
        {"a tap target that switches itself off", kLamp, false},
        {"an item", kShelf, false},
        {"empty space behind a blocking panel", kEmpty, false, true},
        {"empty space once the level is won", kEmpty, false, false, true},
    };
    for (const Case& c : cases) {
        Load("GamePlay");
        SCOPED_TRACE(c.what);
        Pause(c.paused);
        // Sets the flag alone, without the win running, so the missing effect is due to the flag
        // and not to a screen in the way.
        Level().isWin = c.won;
        Tap(c.at);
        ParticleEffect& fx = *Object("/ClickFx").GetComponent<ParticleEffect>();
        EXPECT_EQ(fx.isPlaying(), c.plays);
        if (c.plays) {
            EXPECT_TRUE(Near(fx.transform().position(), Vec3(c.at)));
        }
    }
}

TEST_F(LevelContractTest, TheLastStepWinsOnceAndTheWinScreenFollows) {
    TestLevel& level = Level();
    // The level needs two steps: the first leaves it open, the second wins, and the third must not
    // be counted.
    level.StepCompleted();
    EXPECT_FALSE(level.isWin);
    level.StepCompleted();
    EXPECT_TRUE(level.isWin);
    EXPECT_TRUE(Script<Level_Timer>(std::string(kLevel) + "/Timer").isLevelFinished);
    EXPECT_TRUE(log.Contains("Level_Complete"));
    level.StepCompleted();
    EXPECT_EQ(level.totalSteps, 2) << "no step past the goal";

    runner.Advance(1.1);
    EXPECT_TRUE(Object("/Canvas/Win").activeSelf());
}

TEST_F(LevelContractTest, GivingUpPlaysTheFailureBeforeTheLoseScreen) {
    TestLevel& level = Level();
    Level_Timer& timer = Script<Level_Timer>(std::string(kLevel) + "/Timer");
    UIManager& hud = *UIManager::Instance();
    // The panel comes first because it is handed the countdown, which giving up then marks as
    // finished.
    hud.ShowRevivePanel(&timer);
    hud.GiveUP();
    EXPECT_TRUE(level.isDeath);
    EXPECT_TRUE(timer.isLevelFinished);
    EXPECT_TRUE(log.Contains("Level_Fail"));

    // Not yet after 1.9 s and there by 1.9 + 0.3 = 2.2 s, which leaves the failure about two
    // seconds to play.
    runner.Advance(1.9);
    EXPECT_FALSE(Object("/Canvas/Lose").activeSelf());
    runner.Advance(0.3);
    EXPECT_TRUE(Object("/Canvas/Lose").activeSelf());
}

TEST_F(LevelContractTest, TheIdleHelpCountsOnlyUnblockedTimeAndSkipsSolvedSteps) {
    Tap(kCabinet);  // solves hint 0
    Pause(true);
    // Had these 3 s counted, the help would be up after the next 4.5, at 7.5 s. Only the time
    // without a panel counts, so it appears at 4.5 + 0.6 = 5.1 s.
    runner.Advance(3);
    Pause(false);
    runner.Advance(4.5);
    EXPECT_FALSE(Part("Help/Second").activeSelf());
    runner.Advance(0.6);
    EXPECT_FALSE(Part("Help/First").activeSelf());
    EXPECT_TRUE(Part("Help/Second").activeSelf());
    EXPECT_TRUE(Part("Help/Bubble").activeSelf());
}

// A line the help points at that gets solved by something the help does not hear of (the
// cabinet reports its step but restarts nothing) gives way to the next line, and the last
// one solved takes the help away.
TEST_F(LevelContractTest, WhileTheIdleHelpShowsItGivesWayToTheNextUnsolvedStep) {
    runner.Advance(5.1);
    ASSERT_TRUE(Part("Help/First").activeSelf());
    ASSERT_FALSE(Part("Help/Second").activeSelf());
    Tap(kCabinet);
    // One frame for the help to notice the solved line; it changes over without waiting another
    // five seconds.
    runner.StepFrames(1);
    EXPECT_FALSE(Part("Help/First").activeSelf());
    EXPECT_TRUE(Part("Help/Second").activeSelf());
    EXPECT_TRUE(Part("Help/Bubble").activeSelf());
    Drag(kShelf, kSpot);
    runner.StepFrames(1);
    EXPECT_FALSE(Part("Help/Second").activeSelf());
    EXPECT_FALSE(Part("Help/Bubble").activeSelf());
}

}  // namespace
}  // namespace ts
