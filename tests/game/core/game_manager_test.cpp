/*
 * Drives the manager of the play scene through its start, its buttons and its progress
 * bookkeeping, and reads the outcome from stored preferences, recorded analytics, started clips
 * and the active scene. A test uses either the full GamePlay scene or a small host scene built
 * from JSON, where the level list and the test flags can be chosen freely. The stored "Level" has
 * to be written before the scene comes up, because the manager picks its level then. Buttons are
 * pressed by method name, and a rewarded video ends the way the test set beforehand.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/type_info.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "engine/resources/scene_loader.h"
#include "game/ads/ads_manager.h"
#include "game/ads/local_rewarded_network.h"
#include "game/core/game_manager.h"
#include "play_scene.h"

namespace ts {
namespace {

// Compares whole strings, so an event whose name merely begins with the wanted one does not count.
bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

class GameManagerTest : public PlayScene {
  protected:
    // Looked up again on each call, because the tests change scenes in between. It dereferences at
    // once, so a scene with a manager must be up.
    GameManager& Manager() { return *GameManager::Instance(); }
    // Calls a method as a button bound in scene data does, by its listed name.
    void Press(const std::string& method) {
        GameManager& manager = Manager();
        // A name missing from the type's method list fails here instead of calling through null.
        // The assertion leaves only Press, so the calling test still runs on to its own checks.
        const MethodInfo* info = manager.Type()->FindMethod(method);
        ASSERT_NE(info, nullptr) << method;
        info->call(&manager, {});
    }
    // Runs frames until the rewarded video service has started.
    void StartAds() {
        // Stops at the first frame that finds the service ready and gives up after 60, so a
        // service that never starts fails the assertion below rather than hanging the test.
        for (int frame = 0; frame < 60 && !AdsManager::instance->maxInitialized(); ++frame)
            runner.StepFrames(1);
        ASSERT_TRUE(AdsManager::instance->maxInitialized());
    }
    // A scene with only the host (with the given fields), a level already placed in it and
    // the sound manager the host plays through.
    void BuildHostScene(const std::string& managerFields) {
        // The given fields land right after a comma inside the script's braces, so they must hold
        // at least one field and end without a comma. "Placed" starts inactive, which lets a test
        // see that the manager switched it on.
        std::string objects = R"({"objects": [
            {"name": "Main Camera", "camera": {}},
            {"name": "GameManager", "scripts": [{"type": "GameManager",
                "levelParent": "/LevelParent", )" +
                              managerFields + R"(}]},
            {"name": "LevelParent"},
            {"name": "Placed", "active": false},
            {"name": "Sound", "scripts": [{"type": "SoundManagerVellom",
                                           "allAudioSources": ["/Fx1"]}]},
            {"name": "Fx1", "audio": {}}]})";
        BuildScene(engine(), Json::parse(objects), "host.json");
        // The host gets its first frame here, so callers can look at the result of its start
        // straight away.
        runner.StepFrames(1);
    }
};

TEST_F(GameManagerTest, TheStoredLevelPicksTheTemplateModuloTheListAndIsReported) {
    struct Case {
        int stored;
        const char* level;
        int index;
    };
    // The list holds four levels, so 6 gives 6 - 4 = 2 and 4 gives 0. A stored -1 must wrap to 3,
    // which the plain % of C++ would not do, as it yields -1.
    const Case cases[] = {
        {0, "Level_A", 0}, {2, "Level_C", 2},  {6, "Level_C", 2},
        {4, "Level_A", 0}, {-1, "Level_D", 3},
    };
    for (const Case& c : cases) {
        Prefs::SetInt("Level", c.stored);
        analytics->progression.clear();
        analytics->design.clear();
        // Set to a wrong rate first, so that the 60 expected after the load must have been put
        // there by it.
        engine().targetFrameRate = 30;
        Load("GamePlay");

        SCOPED_TRACE(c.stored);
        SceneObject* level = engine().FindByPath(std::string("/LevelParent/") + c.level);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(Manager().levelObj.get(), level);
        std::string name = "lvl_" + std::to_string(c.index);
        // The whole list is compared, so a second start event would fail as well as a missing one.
        EXPECT_EQ(analytics->progression, std::vector<std::string>{"start " + name});
        EXPECT_EQ(analytics->design, std::vector<std::string>{name + "_start"});
        EXPECT_EQ(engine().targetFrameRate, 60);
        EXPECT_FALSE(Object("/Ads/Loading").activeSelf());
    }
}

TEST_F(GameManagerTest, TestModePlaysThePlacedLevelOrTheNumberedTemplateWithoutEvents) {
    // The list and the introductions are filled in too, to show that a placed level wins over
    // both: nothing is created under the level parent and levelObj stays null.
    BuildHostScene(R"("isTest": true, "testLevel": "/Placed", "levelsNames": ["Level_B"],
                          "levelWiseVO": ["Intro B"])");
    runner.Advance(1);
    EXPECT_TRUE(Object("/Placed").activeSelf());
    EXPECT_EQ(Manager().levelObj.get(), nullptr);
    EXPECT_EQ(engine().FindByPath("/LevelParent/Level_B"), nullptr);
    EXPECT_TRUE(ClipsStarted().empty()) << "no introduction for a placed level";

    // Leaves the first host scene before a second one with the same object names is built.
    Load("Level Selection");
    // The test number counts from zero, so 1 means the second entry of both lists: Level_C with
    // "Intro C".
    BuildHostScene(R"("isTest": true, "levelTestNumber": 1, "levelsNames": ["Level_B", "Level_C"],
                          "levelWiseVO": ["Intro B", "Intro C"])");
    runner.Advance(1);
    EXPECT_NE(engine().FindByPath("/LevelParent/Level_C"), nullptr);
    EXPECT_EQ(ClipsStarted(), std::vector<std::string>{"Intro C"});
    EXPECT_TRUE(analytics->progression.empty());
    EXPECT_TRUE(analytics->design.empty());
}

// A slot whose level is not built yet: the play scene starts nothing and hands over to the
// level grid, with the progress as it was.
TEST_F(GameManagerTest, ASlotWithoutItsTemplateStartsNothingAndLeavesForTheGrid) {
    // Points at the second name in the list, "Gone", which has no template. "Stage" is set as
    // well, to check at the end that neither value moved.
    Prefs::SetInt("Level", 1);
    Prefs::SetInt("Stage", 1);
    BuildHostScene(R"("levelsNames": ["Level_A", "Gone"], "levelWiseVO": ["Intro A", "Intro B"])");
    EXPECT_TRUE(log.Contains("Levels/Gone is not built yet", LogLevel::Info));
    EXPECT_EQ(Manager().levelObj.get(), nullptr);
    // The manager asks for the grid during the frame run by BuildHostScene, and this further frame
    // brings the change of scene.
    runner.StepFrames(1);
    EXPECT_EQ(engine().activeScene().name, "Level Selection");
    // A full second more, so that an introduction or an event that comes late would still be
    // caught.
    runner.Advance(1);
    EXPECT_TRUE(analytics->progression.empty());
    EXPECT_TRUE(analytics->design.empty());
    EXPECT_TRUE(ClipsStarted().empty());
    EXPECT_EQ(Prefs::GetInt("Level"), 1);
    EXPECT_EQ(Prefs::GetInt("Stage"), 1);
}

// Every way back into the play scene asks first: when the stored "Level" has moved on to a
// slot not built yet, the player goes to the level grid instead, and the progress stays
// where the win or the skip put it, ready for that level once it ships.
TEST_F(GameManagerTest, AReloadOntoASlotNotBuiltGoesToTheGridInstead) {
    struct Case {
        const char* method;
        int level;      // "Level" and "Stage" before the press
        int nextLevel;  // and after it
    };
    // Most methods start at 1, as if the win had already moved the progress on. SkipLevel starts
    // at 0 because it moves the progress itself, from 0 to 1, and only then meets the slot that is
    // not built.
    const Case cases[] = {
        {"NextLevel", 1, 1},  {"_NextLevelWin", 1, 1},      {"ResetGame", 1, 1},
        {"FailReplay", 1, 1}, {"Claim_3X_NextLevel", 1, 1}, {"SkipLevel", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Prefs::DeleteAll();
        Prefs::SetInt("Level", c.level);
        Prefs::SetInt("Stage", c.level);
        Load("GamePlay");
        StartAds();
        // The level after this one is still to be built.
        Manager().levelsNames = {"Level_A", "Gone"};
        std::uint64_t loads = engine().sceneLoadCount();
        LocalRewardedNetwork::SetNextOutcome(VideoEnding::Reward);
        Press(c.method);
        runner.Advance(0.5);
        EXPECT_EQ(engine().activeScene().name, "Level Selection");
        // Exactly one load: the player goes straight to the grid, without passing through the play
        // scene first.
        EXPECT_EQ(engine().sceneLoadCount(), loads + 1);
        EXPECT_EQ(Prefs::GetInt("Level"), c.nextLevel);
        EXPECT_EQ(Prefs::GetInt("Stage"), c.nextLevel);
    }
}

TEST_F(GameManagerTest, TheIntroductionWaitsForTheBlockingPanelAndFollowsItsClosing) {
    Prefs::SetInt("Level", 1);
    Load("GamePlay");
    // Opened before any further frame runs, or the introduction could start ahead of the panel.
    Object("/Canvas/Pause").SetActive(true);
    // The level showed its texts as it started; the introduction shows them again.
    Text& top = Script<Text>("/Canvas/Top");
    top.text.clear();
    runner.Advance(2);
    EXPECT_FALSE(Contains(ClipsStarted(), "Intro B"));
    EXPECT_EQ(top.text, "");

    Object("/Canvas/Pause").SetActive(false);
    int frames = 0;
    // Counts the frames until the clip starts; the cap of 60 ends the loop if it never does.
    while (!Contains(ClipsStarted(), "Intro B") && frames < 60) {
        runner.StepFrames(1);
        ++frames;
    }
    EXPECT_TRUE(Contains(ClipsStarted(), "Intro B"));
    EXPECT_LE(frames, 6) << "within 0.1 s of the closing";
    EXPECT_EQ(top.text, "lb_top");
}

TEST_F(GameManagerTest, HandlePrefAdvancesLevelAndStageAndMarksTheLevelCompleted) {
    struct Case {
        const char* what;
        bool fresh;
        int level, stage;
        int nextLevel, nextStage;
    };
    // Level goes up by one and returns to 0 after the last of the 37. Stage moves only when the
    // level played was the frontier itself, so 3 of 7 becomes 4 of 7. A level played beyond the
    // frontier, 9 with Stage 4, sends Level back to 4.
    const Case cases[] = {
        {"first win on a fresh store", true, 0, 0, 1, 1},
        {"a replay below the frontier", false, 3, 7, 4, 7},
        {"a level unlocked by video", false, 9, 4, 4, 4},
        {"the last level", false, 36, 36, 0, 37},
    };
    std::string names;
    // Builds "L0" to "L36", so that 36 is the last index and the wrap can be tested.
    for (int i = 0; i < 37; ++i) names += (i ? ", \"L" : "\"L") + std::to_string(i) + "\"";
    BuildHostScene(R"("isTest": true, "testLevel": "/Placed", "levelsNames": [)" + names + "]");
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        analytics->progression.clear();
        // The fresh case leaves both keys unwritten, so the method has to work from its defaults.
        if (!c.fresh) {
            Prefs::SetInt("Level", c.level);
            Prefs::SetInt("Stage", c.stage);
        }
        Manager().HandlePref();

        SCOPED_TRACE(c.what);
        std::string name = "lvl_" + std::to_string(c.level);
        // The fallback of -1 tells a key that was never written from a true 0, which the last
        // level needs, as its Level ends at 0.
        EXPECT_EQ(Prefs::GetInt("Level", -1), c.nextLevel);
        EXPECT_EQ(Prefs::GetInt("Stage", -1), c.nextStage);
        EXPECT_EQ(Prefs::GetInt(name + "_completed", 0), 1);
        EXPECT_EQ(analytics->progression, std::vector<std::string>{"complete " + name});
    }
}

TEST_F(GameManagerTest, ResultButtonsReportAndLeaveForTheirScene) {
    struct Case {
        const char* method;
        const char* event;  // empty: none
        const char* scene;
        bool canShowAd;
    };
    // canShowAd varies between the rows, yet each row expects the same single load, so the button
    // must leave for its scene with the flag up or down.
    const Case cases[] = {
        {"NextLevel", "", "GamePlay", false},
        {"_NextLevelWin", "", "GamePlay", true},
        {"ResetGame", "", "GamePlay", false},
        {"FailReplay", "lvl_2_fail_replay", "GamePlay", false},
        {"PauseReplay", "lvl_2_pause_replay", "GamePlay", true},
        {"FailHome", "lvl_2_fail_home", "Level Selection", false},
        {"PauseHome", "lvl_2_pause_home", "Level Selection", true},
        {"WinHome", "", "Level Selection", false},
    };
    for (const Case& c : cases) {
        Prefs::SetInt("Level", 2);
        Load("GamePlay");
        AdsManager::instance->canShowAd = c.canShowAd;
        // Cleared after the load, which sends a start event of its own.
        analytics->design.clear();
        std::uint64_t loads = engine().sceneLoadCount();
        Press(c.method);
        // Copied before the next frame, because a play scene loaded by then adds its own start
        // event to the list.
        std::vector<std::string> sent = analytics->design;
        runner.StepFrames(1);

        SCOPED_TRACE(c.method);
        EXPECT_EQ(engine().activeScene().name, c.scene);
        EXPECT_EQ(engine().sceneLoadCount(), loads + 1);
        std::vector<std::string> expected;
        if (*c.event) expected.push_back(c.event);
        EXPECT_EQ(sent, expected);
        EXPECT_EQ(Prefs::GetInt("Level", 0), 2) << "progress is the win sequence's";
    }
}

TEST_F(GameManagerTest, RewardButtonsActOnlyOnAWatchedVideo) {
    struct Case {
        const char* method;
        VideoEnding ending;
        bool rewarded;
    };
    const Case cases[] = {
        {"SkipLevel", VideoEnding::Reward, true},
        {"SkipLevel", VideoEnding::Close, false},
        {"Claim_3X_NextLevel", VideoEnding::Reward, true},
        {"Claim_3X_NextLevel", VideoEnding::Fail, false},
    };
    for (const Case& c : cases) {
        // Wiped for each case, so that hints or a completed mark from the case before cannot
        // satisfy the checks below.
        Prefs::DeleteAll();
        Prefs::SetInt("Level", 2);
        Prefs::SetInt("Stage", 2);
        Load("GamePlay");
        StartAds();
        analytics->design.clear();
        // Drops the sounds of the load and the wait, so a "Bonus" found later comes from the
        // press.
        runner.audio().ClearEvents();
        std::uint64_t loads = engine().sceneLoadCount();
        // Has to be set before the press, since the press is what starts the video.
        LocalRewardedNetwork::SetNextOutcome(c.ending);
        Press(c.method);
        runner.Advance(0.5);

        SCOPED_TRACE(std::string(c.method) + (c.rewarded ? " rewarded" : " not rewarded"));
        // The two buttons pay differently. A skip moves Level and Stage from 2 to 3 and marks
        // level 2 completed; a claim leaves both at 2 and gives three hints. Without the reward
        // neither changes anything and no scene is loaded.
        bool skip = std::string(c.method) == "SkipLevel";
        EXPECT_EQ(engine().sceneLoadCount(), loads + (c.rewarded ? 1 : 0));
        EXPECT_EQ(Prefs::GetInt("Level", 0), c.rewarded && skip ? 3 : 2);
        EXPECT_EQ(Prefs::GetInt("Stage", 0), c.rewarded && skip ? 3 : 2);
        EXPECT_EQ(Prefs::GetInt("lvl_2_completed", 0), c.rewarded && skip ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt("Hints", 0), c.rewarded && !skip ? 3 : 0);
        // Looks for the one event instead of comparing the list, because the scene loaded after a
        // reward reports its start there too.
        EXPECT_EQ(Contains(analytics->design, "lvl_2_fail_skip_reward"), c.rewarded && skip);
        EXPECT_EQ(Contains(analytics->design, "rew_claim_3x"), c.rewarded && !skip);
        EXPECT_EQ(Contains(ClipsStarted(), "Bonus"), c.rewarded && !skip);
        // Level 3 is the fourth entry of the list, counted from zero, so the skip must have
        // brought up Level_D.
        if (c.rewarded && skip) {
            EXPECT_NE(engine().FindByPath("/LevelParent/Level_D"), nullptr);
        }
    }
}

}  // namespace
}  // namespace ts
