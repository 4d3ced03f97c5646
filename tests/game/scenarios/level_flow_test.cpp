#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/render/particle_effect.h"
#include "engine/render/text.h"
#include "engine/ui/image.h"
#include "game/localization/localization_manager.h"
#include "game/services/event_log.h"
#include "platform/headless/headless_runner.h"
#include "tests/game/support/game_harness.h"
#include "tests/game/support/test_level_moves.h"

// How one level of GamePlay runs from its start to its end, as far as a scenario cannot
// see it: sounds, exact timings, fill amounts, colours and the analytics records.
namespace ts {
namespace {

constexpr double kFrame = HeadlessRunner::kFrameTime;
const char* const kBarFill = "/HUD/TopBand/ProgressBar/Fill";
const char* const kPausePanel = "/HUD/PausePanel";

bool Started(const GameHarness& game, const std::string& clip) {
    std::vector<std::string> clips = game.ClipsStarted();
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

// The game-analytics progression records so far: status and name.
std::vector<std::pair<std::string, std::string>> Progressions(const GameHarness& game) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& line : EventLog::ReadLines(game.dataDir()))
        if (line.value("service", "") == "game_analytics" &&
            line.value("type", "") == "progression")
            out.emplace_back(line.value("status", ""), line.value("name", ""));
    return out;
}

TEST(LevelFlow, IntroAndTextsWaitUntilTheBlockingPanelCloses) {
    GameHarness game;
    game.LoadScene("GamePlay");
    // A panel open from the scene's start, as the language panel is on a first launch; the
    // language changes while it is open.
    game.Find(kPausePanel).SetActive(true);
    LocalizationManager::Instance()->LoadLanguage("Arabic");
    game.Advance(3);
    EXPECT_FALSE(Started(game, "Intro Level 1"));
    EXPECT_EQ(game.TextOf("/HUD/WinScreen/Card/WinLevelWiseText"), "lt_win");

    game.Find(kPausePanel).SetActive(false);
    double closed = game.engine().time();
    ASSERT_TRUE(game.AdvanceUntil([&] { return Started(game, "Intro Level 1"); }, 1));
    EXPECT_LE(game.engine().time() - closed, 0.1 + kFrame);
    // The texts were shown again with the intro, in the language now chosen, which has no
    // win text.
    EXPECT_EQ(game.TextOf("/HUD/WinScreen/Card/WinLevelWiseText"), "");
}

// Level index 1 is the one level whose tip first shows in the middle of the screen.
TEST(LevelFlow, EachLevelIndexPlaysItsOwnIntroAndTipPlace) {
    struct Case {
        int level;
        const char* intro;
        bool tipInTheMiddle;
    };
    const Case cases[] = {{0, "Intro Level 1", false}, {1, "Intro Level 2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameHarness game;
        Prefs::SetInt("Level", c.level);
        game.LoadScene("GamePlay");
        ASSERT_TRUE(game.AdvanceUntil([&] { return Started(game, c.intro); }, 1));
        EXPECT_EQ(game.IsActive("/HUD/MidTextPanel"), c.tipInTheMiddle);
        const Text& bottom = game.Get<Text>("/HUD/BottomBand/BottomText");
        EXPECT_EQ(bottom.color.a, c.tipInTheMiddle ? 0.0f : 1.0f);
        if (!c.tipInTheMiddle) continue;
        EXPECT_EQ(game.TextOf("/HUD/MidTextPanel/MidText"), "lt_bottom");
        game.Advance(5.2);
        EXPECT_FALSE(game.IsActive("/HUD/MidTextPanel"));
        EXPECT_EQ(bottom.color.a, 1.0f);
    }
}

TEST(LevelFlow, TheBarFillsOneQuarterPerStep) {
    GameHarness game;
    game.LoadScene("GamePlay");
    const Image& fill = game.Get<Image>(kBarFill);
    EXPECT_EQ(fill.fillAmount, 0.0f);
    game.Tap("Lamp");
    game.Advance(0.6);
    EXPECT_EQ(fill.fillAmount, 0.25f);
    game.Drag("Key", "Door");
    EXPECT_EQ(fill.fillAmount, 0.5f);
    game.Drag("Apple", "Door");  // the wrong target: refused
    game.Advance(0.5);
    EXPECT_EQ(fill.fillAmount, 0.5f);
    game.Tap("Window");
    game.Drag("Apple", "Basket");
    game.Advance(0.6);
    EXPECT_EQ(fill.fillAmount, 1.0f);
}

TEST(LevelFlow, TheWinStoresProgressThenOpensTheScreenThenItsExtraButton) {
    GameHarness game;
    game.LoadScene("GamePlay");
    PlayAllSteps(game);
    double won = game.engine().time();
    const ParticleEffect& particles = game.Get<ParticleEffect>("/WinParticles");
    EXPECT_FALSE(particles.isPlaying());

    ASSERT_TRUE(game.AdvanceUntil([] { return Prefs::GetInt("Level") == 1; }, 3));
    double stored = game.engine().time();
    // The kid's celebration, then the win sequence's frame of grace.
    EXPECT_NEAR(stored - won, 1.5 + kFrame, kFrame / 2);
    EXPECT_EQ(Prefs::GetInt("Stage"), 1);
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_TRUE(Started(game, "Win"));
    EXPECT_FALSE(game.IsActive("/HUD/WinScreen"));

    ASSERT_TRUE(game.AdvanceUntil([&] { return game.IsActive("/HUD/WinScreen"); }, 2));
    double shown = game.engine().time();
    EXPECT_NEAR(shown - stored, 1, kFrame / 2);
    EXPECT_FALSE(game.IsActive("/HUD/WinScreen/Card/NoThanksButton"));

    ASSERT_TRUE(
        game.AdvanceUntil([&] { return game.IsActive("/HUD/WinScreen/Card/NoThanksButton"); }, 4));
    EXPECT_NEAR(game.engine().time() - shown, 3, kFrame / 2);
}

TEST(LevelFlow, ProgressionAndDesignEventsComeInTheOrderOfPlay) {
    struct Case {
        const char* name;
        bool win;
        std::vector<std::pair<std::string, std::string>> progressions;
        std::vector<std::string> design;
    };
    const Case cases[] = {
        {"win",
         true,
         {{"start", "lvl_0"}, {"complete", "lvl_0"}},
         {"lvl_0_start", "lvl_0_step_0", "lvl_0_step_1", "lvl_0_step_2", "lvl_0_step_3",
          "lvl_0_comp"}},
        {"bomb", false, {{"start", "lvl_0"}, {"fail", "lvl_0"}}, {"lvl_0_start", "lvl_0_fail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        game.LoadScene("GamePlay");
        if (c.win)
            PlayAllSteps(game);
        else
            game.Tap("Bomb");
        game.Advance(3);
        EXPECT_EQ(Progressions(game), c.progressions);
        std::vector<std::string> design, copies;
        for (const auto& line : EventLog::ReadLines(game.dataDir())) {
            if (line.value("type", "") == "design") design.push_back(line.value("name", ""));
            if (line.value("service", "") == "device_analytics" &&
                line.value("name", "") == "GameData")
                copies.push_back(line.value("json", ""));
        }
        EXPECT_EQ(design, c.design);
        // Every design event is copied to the device analytics, its name quoted.
        ASSERT_EQ(copies.size(), design.size());
        for (size_t i = 0; i < design.size(); ++i) EXPECT_EQ(copies[i], "\"" + design[i] + "\"");
    }
}

TEST(LevelFlow, OnlyATapOnNothingOfTheLevelPlaysTheTapEffect) {
    struct Case {
        const char* target;
        bool effect;
    };
    // The kid is a picture without a collider; the floor is bare.
    const Case cases[] = {{"Lamp", false}, {"Bomb", false}, {"Kid", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        GameHarness game;
        game.LoadScene("GamePlay");
        Vec3 at =
            game.Find(std::string("/LevelParent/Level_Test/") + c.target).transform().position();
        game.TapAtWorld(at.xy());
        const ParticleEffect& fx = game.Get<ParticleEffect>("/ClickFx");
        EXPECT_EQ(fx.isPlaying(), c.effect);
        if (!c.effect) continue;
        Vec3 played = fx.transform().position();
        EXPECT_NEAR(played.x, at.x, 1e-4);
        EXPECT_NEAR(played.y, at.y, 1e-4);
    }
}

}  // namespace
}  // namespace ts
