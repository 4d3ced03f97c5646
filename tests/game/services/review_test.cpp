/*
 * Follows a store review from the request to the launch at three levels: InAppReviewManager with a
 * recording platform, the local in-game prompt, and the win screens of real play. The platform is
 * chosen through ReviewPlatform, a setting shared by the whole process, so both fixtures put the
 * local one back when a test ends. Answers and launches are handled over several frames, so a test
 * has to step the game before it looks at the record or the prompt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/localization/language_selector.h"
#include "game/services/in_app_review_manager.h"
#include "game/services/local_review_platform.h"
#include "tests/game/services/review_recording_platform.h"
#include "tests/game/services/services_scene.h"
#include "tests/game/support/game_harness.h"
#include "tests/game/support/test_level_moves.h"

// The store review: how a request goes to the platform, the shipped in-game prompt, and the
// win screens that ask for it.
namespace ts {
namespace {

constexpr const char* kManagerScene = R"(
    { "name": "LocalizationManager", "scripts": [ { "type": "LocalizationManager" } ] },
    { "name": "InAppReviewManager", "scripts": [ { "type": "InAppReviewManager" } ] })";

// Frames stepped after a request before its outcome is checked, enough for the answer, the launch
// or the prompt to have happened.
constexpr int kFramesForAnAnswer = 3;

bool WarnedOrFailed(const LogCapture& log) {
    return std::any_of(log.Entries().begin(), log.Entries().end(),
                       [](const LogEntry& e) { return e.level != LogLevel::Info; });
}

class ReviewRequests : public ServicesScene {
  protected:
    // The local platform is set before the scene is built, so a test that installs nothing gets
    // the in-game prompt.
    void SetUp() override {
        ServicesScene::SetUp();
        ReviewPlatform::UseLocal();
        Build(kManagerScene);
    }
    void TearDown() override {
        ReviewPlatform::UseLocal();
        ServicesScene::TearDown();
    }

    // The platform shares the fixture's record, so the test can read it after ownership of the
    // platform has passed on.
    void Install(RecordingReviewPlatform::Answer answer) {
        ReviewPlatform::Install(std::make_unique<RecordingReviewPlatform>(record, answer));
    }
    void Review() {
        ASSERT_NE(InAppReviewManager::instance.get(), nullptr);
        InAppReviewManager::instance->Review();
    }
    SceneObject* Prompt() { return Find("/ReviewPrompt"); }
    void Press(const std::string& button) {
        SceneObject* pressed = Find("/ReviewPrompt/Card/" + button);
        ASSERT_NE(pressed, nullptr) << button;
        // Invokes the click handlers directly, so no pointer position or hit test is involved.
        pressed->GetComponent<Button>()->onClick.Invoke();
    }

    std::shared_ptr<ReviewRecord> record = std::make_shared<ReviewRecord>();
};

// In the last row the platform replies from a thread of its own, yet the launch must be recorded
// on the thread that steps the game, which is the one running this test. An error gives one client
// and one request but no launch. In no row may the log hold an entry, not even an informational
// one.
TEST_F(ReviewRequests, ATicketIsLaunchedOnTheMainThreadAndAnErrorEndsTheRequestQuietly) {
    using Answer = RecordingReviewPlatform::Answer;
    struct Case {
        const char* name;
        Answer answer;
        bool launched;
    };
    const Case cases[] = {
        {"a ticket", Answer::Ticket, true},
        {"an error", Answer::Error, false},
        {"answers from other threads", Answer::FromAnotherThread, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *record = ReviewRecord();
        log.Clear();
        // A new platform for each row, while the record is the same object, reset in place just
        // above, so the counts of 1 below belong to this row alone.
        Install(c.answer);
        Review();
        runner().StepFrames(kFramesForAnAnswer);

        EXPECT_EQ(record->clients, 1);
        EXPECT_EQ(record->requests, 1);
        if (c.launched) {
            EXPECT_EQ(record->launchedTickets,
                      std::vector<std::uint64_t>{RecordingReviewPlatform::kTicket});
            EXPECT_EQ(record->launchThreads,
                      std::vector<std::thread::id>{std::this_thread::get_id()});
        } else {
            EXPECT_TRUE(record->launchedTickets.empty());
        }
        // The streamed text is evaluated only when the check fails, so the first entry is not read
        // from an empty log.
        EXPECT_TRUE(log.Entries().empty()) << "the request logged " << log.Entries()[0].message;
    }
}

// Creating a second manager moves the instance to it. Destroying that one leaves the instance
// null; it does not fall back to the first, which still exists.
TEST_F(ReviewRequests, TheLastManagerCreatedTakesTheRequests) {
    InAppReviewManager* first = InAppReviewManager::instance.get();
    SceneObject& second = runner().engine().CreateObject("SecondReviewManager");
    second.AddComponent<InAppReviewManager>();
    EXPECT_NE(InAppReviewManager::instance.get(), first);
    runner().engine().Destroy(second);
    EXPECT_EQ(InAppReviewManager::instance.get(), nullptr)
        << "a manager that is gone still takes requests";
}

// A tapped star stores its number and logs one event, so Star4 gives a rating of 4 and a single
// review_stars_4, and the next request shows no prompt. Not now stores nothing, so the rating
// reads as the default 0 and the prompt comes back.
TEST_F(ReviewRequests, TheLocalPromptRecordsATappedStarAndAsksNoMoreOnceRated) {
    struct Case {
        const char* button;
        int stars;  // 0: none recorded
        bool askedAgain;
    };
    const Case cases[] = {
        {"Stars/Star4", 4, false}, {"Stars/Star1", 1, false}, {"NotNowButton", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A rating left by the row before would keep the prompt away. The wipe comes first,
        // because it would also remove what the consent step after it sets up.
        Prefs::DeleteAll();
        AnswerConsentOnAnEarlierLaunch();
        std::filesystem::remove(dataDir / EventLog::kFileName);
        Relaunch();
        Build(kManagerScene);
        Review();
        runner().StepFrames(kFramesForAnAnswer);
        ASSERT_NE(Prompt(), nullptr) << "the prompt does not show";
        ASSERT_TRUE(Prompt()->activeInHierarchy());

        Press(c.button);
        // The prompt is looked up again after a frame, since the object found before the tap may
        // be gone by now.
        runner().StepFrames(1);
        EXPECT_EQ(Prompt(), nullptr) << "the prompt stays up";
        EXPECT_EQ(Prefs::GetInt(LocalReviewPlatform::kRatingKey, 0), c.stars);
        std::vector<std::string> events = EventLog::ReadNames(dataDir);
        std::string rated = "review_stars_" + std::to_string(c.stars);
        EXPECT_EQ(std::count(events.begin(), events.end(), rated), c.stars > 0 ? 1 : 0);

        Review();
        runner().StepFrames(kFramesForAnAnswer);
        EXPECT_EQ(Prompt() != nullptr, c.askedAgain);
        EXPECT_FALSE(WarnedOrFailed(log));
    }
}

// Wins the level stored as `level` in a fresh play scene; the review requests made by the
// frame the win screen opened.
int RequestsByTheWinScreen(GameHarness& game, const ReviewRecord& record, int level) {
    // Stored on each call, so a second call plays the same level whatever the first win left in
    // the prefs.
    Prefs::SetInt("Level", level);
    // A player who chose the language on an earlier launch: no panel holds the level.
    Prefs::SetInt(kFirstTimeLanguageKey, 1);
    game.LoadScene("GamePlay");
    if (!game.engine().FindByPath("/InAppReviewManager")) {
        ADD_FAILURE() << "GamePlay has no InAppReviewManager";
        // A count cannot be negative, so -1 stands apart from the 0 of a level that does not ask.
        return -1;
    }
    PlayAllSteps(game);
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.IsActive("/HUD/WinScreen"); }, 5));
    // Read before time moves on, so a request made only after the win screen opened is not
    // counted. It is the record's running total, not the number for this win.
    int requests = record.requests;
    game.Advance(0.5);  // the store's answer, and the launch
    return requests;
}

class ReviewAfterAWin : public ::testing::Test {
  protected:
    void TearDown() override { ReviewPlatform::UseLocal(); }
};

// Stored levels count from 0, so 2, 11 and 23 are the third, twelfth and twenty-fourth. The levels
// next to them are there to catch a count that is off by one.
TEST_F(ReviewAfterAWin, TheWinScreensOfTheThirdTwelfthAndTwentyFourthLevelsAskEachTime) {
    struct Case {
        int level;
        bool asks;
    };
    const Case cases[] = {{0, false},  {1, false},  {2, true},  {3, false}, {11, true},
                          {12, false}, {22, false}, {23, true}, {24, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameHarness game;
        auto record = std::make_shared<ReviewRecord>();
        ReviewPlatform::Install(std::make_unique<RecordingReviewPlatform>(
            record, RecordingReviewPlatform::Answer::Ticket));
        int expected = c.asks ? 1 : 0;
        int first = RequestsByTheWinScreen(game, *record, c.level);
        // The scene lacks its manager, which the other rows would only report again.
        if (first < 0) break;
        EXPECT_EQ(first, expected);
        // The record covers both wins, so level 2 gives 1 and then 2 with two launched tickets,
        // while level 3 stays at 0.
        EXPECT_EQ(RequestsByTheWinScreen(game, *record, c.level), 2 * expected)
            << "the second win of the same level";
        EXPECT_EQ(record->launchedTickets.size(), static_cast<size_t>(2 * expected));
    }
}

}  // namespace
}  // namespace ts
