#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/image.h"
#include "game/services/consent_platform.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_runner.h"
#include "tests/game/support/game_harness.h"

// The first scene as the player meets it: the welcome screen of the first launches, the
// 7 s loading bar, and where each launch is sent.
namespace ts {
namespace {

constexpr double kFrame = HeadlessRunner::kFrameTime;
constexpr double kLoadingSeconds = 7;
// Play hides the welcome screen at once; the start sequence sees it within one poll.
constexpr double kWelcomePoll = 0.1;

const char* const kWelcome = "/Canvas/WelcomeScreen";
const char* const kCompany = "/Canvas/CompanyPanel";
const char* const kConsentScreen = "/UmpManager";
const char* const kFill = "/Canvas/LoadingScreen/LoadingBar/Fill";
const char* const kPrivacyAddress = "https://tensteps.example/privacy";

// Launches of the game one after another on one device: each is a new run whose prefs are
// the ones the last run left on quitting. Play starts the shipped levels, as a player's would.
class SplashLaunches : public ::testing::Test {
  protected:
    void SetUp() override { NewInstall(); }

    // A fresh install: nothing stored yet but the language choice, whose panel would cover
    // the first level.
    void NewInstall() {
        game_.reset();
        game_ = std::make_unique<GameHarness>("");
        Prefs::DeleteKey(kPurposeConsentsKey);
        Prefs::DeleteKey(kGdprAppliesKey);
    }

    GameHarness& game() { return *game_; }
    std::string Scene() { return game().engine().activeScene().name; }

    void Relaunch() {
        Prefs::Save();
        std::filesystem::path file = game().dataDir() / PrefsStore::kFileName;
        std::ifstream in(file);
        std::string saved(std::istreambuf_iterator<char>(in), {});
        game_.reset();
        game_ = std::make_unique<GameHarness>("");
        std::ofstream(game().dataDir() / PrefsStore::kFileName) << saved;
        Prefs::Open(game().dataDir());
    }

    // Runs until the active scene is `scene`; the seconds that took.
    double SecondsUntilScene(const std::string& scene, double limit) {
        double start = game().engine().time();
        EXPECT_TRUE(game().AdvanceUntil([&] { return Scene() == scene; }, limit))
            << "still in " << Scene();
        return game().engine().time() - start;
    }

  private:
    std::unique_ptr<GameHarness> game_;
};

TEST_F(SplashLaunches, TheFirstLaunchWaitsForPlayThenGoesStraightIntoTheFirstLevel) {
    game().LoadScene("Splash");
    game().Advance(20);
    EXPECT_EQ(Scene(), "Splash");
    EXPECT_TRUE(game().IsActive(kWelcome));
    EXPECT_TRUE(game().IsActive(kCompany));
    EXPECT_FALSE(game().IsActive(kConsentScreen)) << "the consent form comes after the welcome";
    EXPECT_EQ(game().Get<Image>(kFill).fillAmount, 0.0f);

    game().Click("PlayButton");
    double played = game().engine().time();
    EXPECT_EQ(Prefs::GetInt("Welcome", 0), 1);
    EXPECT_FALSE(game().IsActive(kWelcome));
    game().Advance(kWelcomePoll);
    EXPECT_FALSE(game().IsActive(kCompany));
    EXPECT_TRUE(game().IsActive(kConsentScreen));

    SecondsUntilScene("GamePlay", kLoadingSeconds + 1);
    double loading = game().engine().time() - played;
    EXPECT_GE(loading, kLoadingSeconds);
    EXPECT_LE(loading, kLoadingSeconds + kWelcomePoll + 2 * kFrame);
    EXPECT_EQ(Prefs::GetInt("FirstTime", 0), 1);
    game().Frames(1);
    // The consent form is still up over the level, whose start goes out with the answer.
    game().Click("ConsentAccept");
    game().Frames(1);
    std::vector<std::string> events = game().Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "lvl_0_start"), events.end())
        << "the level with index 0 did not start";
}

TEST_F(SplashLaunches, ALaterLaunchShowsNoWelcomeAndOpensTheLevelSelectionAfterTheLoading) {
    Prefs::SetInt("Welcome", 1);
    Prefs::SetInt("FirstTime", 1);
    Prefs::SetInt("Level", 4);
    game().LoadScene("Splash");
    EXPECT_FALSE(game().IsActive(kWelcome));
    EXPECT_FALSE(game().IsActive(kCompany));
    EXPECT_TRUE(game().IsActive(kConsentScreen));

    double loading = SecondsUntilScene("Level Selection", kLoadingSeconds + 1);
    EXPECT_NEAR(loading, kLoadingSeconds, 2 * kFrame);
    EXPECT_EQ(Prefs::GetInt("Level", 0), 4) << "the routing changed the progress";
}

TEST_F(SplashLaunches, TheLoadingBarFillsAtAnEvenPaceOverSevenSeconds) {
    Prefs::SetInt("Welcome", 1);
    game().LoadScene("Splash");
    const Image& fill = game().Get<Image>(kFill);
    double start = game().engine().time();
    for (double at : {1.0, 1.75, 3.5, 5.25, 6.9}) {
        SCOPED_TRACE(at);
        game().AdvanceUntil([&] { return game().engine().time() - start >= at - 1e-9; }, at);
        double elapsed = game().engine().time() - start;
        EXPECT_NEAR(fill.fillAmount, elapsed / kLoadingSeconds, 1.5 * kFrame / kLoadingSeconds);
    }
}

// Whatever a player did before closing the game, a launch that was never routed into play
// is routed into play; only the Play button ends the welcome for good.
TEST_F(SplashLaunches, ALaunchClosedBeforeItsRoutingIsRoutedIntoPlayNextTime) {
    struct Case {
        const char* closedOn;
        bool pressedPlay;
    };
    const Case cases[] = {{"the welcome screen", false}, {"the loading", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closedOn);
        NewInstall();
        game().LoadScene("Splash");
        game().Advance(3);
        if (c.pressedPlay) {
            game().Click("PlayButton");
            game().Advance(3);
        }
        ASSERT_EQ(Scene(), "Splash");

        Relaunch();
        game().LoadScene("Splash");
        EXPECT_EQ(game().IsActive(kWelcome), !c.pressedPlay);
        if (!c.pressedPlay) {
            game().Advance(3);
            game().Click("PlayButton");
        }
        SecondsUntilScene("GamePlay", kLoadingSeconds + 1);
        EXPECT_EQ(Prefs::GetInt("FirstTime", 0), 1);

        Relaunch();
        game().LoadScene("Splash");
        EXPECT_FALSE(game().IsActive(kWelcome));
        SecondsUntilScene("Level Selection", kLoadingSeconds + 1);
    }
}

TEST_F(SplashLaunches, ThePrivacyLinkOpensThePrivacyPolicyAndKeepsTheWelcome) {
    game().LoadScene("Splash");
    game().Click("PrivacyLink");
    EXPECT_EQ(game().device().openedAddresses(), std::vector<std::string>{kPrivacyAddress});
    game().Advance(1);
    EXPECT_TRUE(game().IsActive(kWelcome));
    EXPECT_EQ(Scene(), "Splash");
}

TEST_F(SplashLaunches, TheConsentFormShowsDuringTheFirstLoadingAndNotOnceAnswered) {
    game().LoadScene("Splash");
    game().Advance(1);
    EXPECT_EQ(game().engine().FindByPath("/ConsentForm"), nullptr)
        << "the consent form covers the welcome screen";
    game().Click("PlayButton");
    game().Advance(0.5);
    ASSERT_NE(game().engine().FindByPath("/ConsentForm"), nullptr);
    game().Click("ConsentAccept");
    game().Advance(0.5);
    EXPECT_EQ(game().engine().FindByPath("/ConsentForm"), nullptr);
    SecondsUntilScene("GamePlay", kLoadingSeconds);
    game().Advance(1);
    EXPECT_EQ(game().engine().FindByPath("/ConsentForm"), nullptr) << "asked again in play";

    Relaunch();
    game().LoadScene("Splash");
    game().Advance(2);
    EXPECT_EQ(game().engine().FindByPath("/ConsentForm"), nullptr) << "asked again after answering";
}

TEST_F(SplashLaunches, AFormLeftUnansweredThroughTheLoadingStaysAndItsAnswerStillCounts) {
    game().LoadScene("Splash");
    game().Click("PlayButton");
    SecondsUntilScene("GamePlay", kLoadingSeconds + 1);
    game().Advance(0.5);
    ASSERT_NE(game().engine().FindByPath("/ConsentForm"), nullptr) << "lost with the splash";
    game().Click("ConsentAccept");
    game().Advance(0.5);
    EXPECT_EQ(game().engine().FindByPath("/ConsentForm"), nullptr);
    EXPECT_EQ(Prefs::GetString("IABTCF_PurposeConsents", ""), "11111111111");
    EXPECT_TRUE(game().log().Contains("OnDismissForm")) << "the answer never reached the game";
}

}  // namespace
}  // namespace ts
