#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "game/ads/local_rewarded_network.h"
#include "tests/game/support/game_harness.h"

// A rewarded video as the player sees it, when no scripted ending replaces it: the overlay
// of the shipped local network over the play scene.
namespace ts {
namespace {

TEST(RewardedVideoOverlay, WatchedToTheEndItPaysClosedEarlyItDoesNot) {
    struct Case {
        const char* name;
        bool closeEarly;
        int hints;
        bool answersShown;
    };
    const Case cases[] = {{"watched", false, 2, true}, {"closed", true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        LocalRewardedNetwork::SetOutcomeSource(nullptr);
        game.LoadScene("GamePlay");
        game.Advance(0.5);  // the video service starts and loads its first video
        game.Click("HintButton");
        game.Click("HintVideoButton");
        game.Frames(1);
        ASSERT_TRUE(game.IsActive("RewardedVideo"));
        // The level is covered: its buttons cannot be reached through the video.
        EXPECT_THROW(game.Click("HintCloseButton"), std::runtime_error);
        if (c.closeEarly) {
            game.Advance(2);
            game.Click("CloseVideo");
        } else {
            game.Advance(5.1);
        }
        game.Frames(1);
        EXPECT_EQ(game.engine().FindAllByName("RewardedVideo").size(), 0u);
        EXPECT_EQ(Prefs::GetInt("Hints"), c.hints);
        EXPECT_EQ(game.IsActive("/HUD/AnswersPanel"), c.answersShown);
    }
}

}  // namespace
}  // namespace ts
