/*
 * Follows the player's consent from the form to the analytics, and the reports that wait for it.
 * An answer is a string of purposes; it decides one granted or denied status, which goes to the
 * app analytics once per launch. Some tests press the buttons of the form built in the scene and
 * read the event log, while others install fakes through AnalyticsServices and answer through
 * them. A fake has to be installed before Build, since the scene's scripts start using the
 * services there, and frames must be stepped for the form to come up.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/services/firebase_manager.h"
#include "game/services/ga_aanalytics.h"
#include "game/services/ump_manager.h"
#include "tests/game/services/fake_analytics_services.h"
#include "tests/game/services/services_scene.h"

namespace ts {
namespace {

constexpr const char* kConsentScene = R"(
    { "name": "Firebase", "scripts": [ { "type": "FirebaseManager" } ] },
    { "name": "Consent", "scripts": [ { "type": "UmpManager" } ] })";

// Update, form load and show each continue on the main thread a frame apart.
constexpr int kFramesToShowTheForm = 3;

// A player not yet asked.
class Consent : public ServicesScene {
  protected:
    // The keys are deleted after the base set-up, so that no stored answer remains when a test
    // builds its scene.
    void SetUp() override {
        ServicesScene::SetUp();
        Prefs::DeleteKey(kPurposeConsentsKey);
        Prefs::DeleteKey(kGdprAppliesKey);
    }
};

struct PanelCase {
    const char* button;
    const char* purposes;
    const char* consent;
};

TEST_F(Consent, TheInGamePanelStoresThePurposesAndTheAnswerReachesTheAppAnalytics) {
    const PanelCase cases[] = {
        {"ConsentAccept", "11111111111", "granted"},
        {"ConsentReject", "00000000000", "denied"},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.button);
        Prefs::DeleteAll();
        // The log file and the captured messages outlive a case. Without clearing both, the second
        // case would count two consent records and two dismissals instead of one.
        std::filesystem::remove(dataDir / EventLog::kFileName);
        log.Clear();
        Relaunch();
        Build(kConsentScene);
        runner().StepFrames(kFramesToShowTheForm);
        SceneObject* answer = Find(std::string("/ConsentForm/Card/") + c.button);
        // Stops the test here, because the button is dereferenced next.
        ASSERT_NE(answer, nullptr) << "the consent form is not shown";

        answer->GetComponent<Button>()->onClick.Invoke();
        runner().StepFrames(kFramesToShowTheForm);

        EXPECT_EQ(Prefs::GetString(kPurposeConsentsKey, ""), c.purposes);
        EXPECT_EQ(Prefs::GetInt(kGdprAppliesKey, 0), 1);
        EXPECT_EQ(LogCount("OnDismissForm"), 1u);
        EXPECT_EQ(Find("/ConsentForm"), nullptr) << "the form stays up after an answer";
        auto consents = Lines("app_analytics", "consent");
        ASSERT_EQ(consents.size(), 1u);
        // Comparing the whole dumped object also catches a missing or additional consent type, not
        // just a wrong status.
        EXPECT_EQ(consents[0]["consent"].dump(), EventLine({{"analytics_storage", c.consent},
                                                            {"ad_storage", c.consent},
                                                            {"ad_user_data", c.consent},
                                                            {"ad_personalization", c.consent}})
                                                     .dump());
    }
}

TEST_F(Consent, AnAnsweredPlayerIsNotAskedAgainUntilRestartDeletesThePrefs) {
    Build(kConsentScene);
    runner().StepFrames(kFramesToShowTheForm);
    Find("/ConsentForm/Card/ConsentAccept")->GetComponent<Button>()->onClick.Invoke();
    runner().StepFrames(kFramesToShowTheForm);

    // The prefs survive a relaunch, and the stored answer is what keeps the form away.
    Relaunch();
    Build(kConsentScene);
    runner().StepFrames(kFramesToShowTheForm);
    EXPECT_EQ(Find("/ConsentForm"), nullptr) << "asked again after answering";

    // A pref that has nothing to do with consent, to show that Restart clears more than the
    // consent keys.
    Prefs::SetInt("Level", 5);
    Find("/Consent")->GetComponent<UmpManager>()->Restart();
    // One frame more than a first launch gets, for the restart itself.
    runner().StepFrames(1 + kFramesToShowTheForm);
    EXPECT_FALSE(Prefs::HasKey("Level"));
    EXPECT_FALSE(Prefs::HasKey(kPurposeConsentsKey));
    EXPECT_NE(Find("/ConsentForm"), nullptr) << "not asked after the prefs were deleted";
}

struct PurposeCase {
    const char* label;
    std::vector<std::string> answers;  // one per dismissal of the form, in order
    // One entry per consent update expected at the app analytics; empty when nothing may be sent.
    std::vector<ConsentStatus> sent;
};

TEST_F(Consent, ThePurposeStringDecidesTheConsentAndOnlyTheFirstAnswerIsSent) {
    using enum ConsentStatus;
    // Character n of the string stands for purpose n, with 1 for consented. "1110111111" has its
    // one 0 in fourth place, and that alone makes the result Denied. Ten or eleven ones both give
    // Granted.
    const PurposeCase cases[] = {
        {"ten purposes all consented", {"1111111111"}, {Granted}},
        {"eleven purposes all consented", {"11111111111"}, {Granted}},
        {"purposes 1, 2, 7, 9 and 10 only", {"1100001011"}, {Denied}},
        {"purpose 4 missing", {"1110111111"}, {Denied}},
        {"nothing consented", {"0000000000"}, {Denied}},
        {"an empty string sends nothing", {""}, {}},
        {"a later answer changes nothing", {"1111111111", "0000000000"}, {Granted}},
        {"an empty answer, then a real one", {"", "1111111111"}, {Granted}},
    };
    for (const PurposeCase& c : cases) {
        SCOPED_TRACE(c.label);
        Prefs::DeleteAll();
        auto app = std::make_unique<FakeAppAnalytics>(DependencyStatus::Available);
        auto platform = std::make_unique<FakeConsentPlatform>();
        // Taken before the pointers are moved away: AnalyticsServices owns the fakes from then on,
        // and these references are good only as long as it keeps them.
        FakeAppAnalytics& analytics = *app;
        FakeConsentPlatform& consent = *platform;
        AnalyticsServices::Install(std::move(app));
        AnalyticsServices::Install(std::move(platform));
        Relaunch();
        Build(kConsentScene);
        for (const std::string& answer : c.answers) {
            // Answer needs a form that is up, so the frames to show one are stepped before each
            // answer, the second included.
            runner().StepFrames(kFramesToShowTheForm);
            ASSERT_TRUE(consent.Answer(answer)) << "no form up for " << answer;
        }
        runner().StepFrames(kFramesToShowTheForm);

        std::vector<ConsentStatus> sent;
        for (const auto& consents : analytics.consents) {
            ASSERT_EQ(consents.size(), 4u);
            // The four types must share one status, which lets the first of them speak for the
            // whole update below.
            for (const auto& [type, status] : consents) EXPECT_EQ(status, consents.begin()->second);
            sent.push_back(consents.begin()->second);
        }
        EXPECT_EQ(sent, c.sent);
        // Denied is also the status while nothing has been sent, so this line cannot tell the two
        // apart; the comparison of the sent list does.
        EXPECT_EQ(FirebaseManager::Instance->consentStatus(), c.sent.empty() ? Denied : c.sent[0]);
    }
}

TEST_F(Consent, TheRequestAsksForTheEuropeanRulesAndAddsTheTestDeviceInTestMode) {
    const struct {
        bool testMode;
        std::vector<std::string> devices;
    } cases[] = {{false, {""}}, {true, {"", "5A1B"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.testMode);
        auto platform = std::make_unique<FakeConsentPlatform>();
        FakeConsentPlatform& consent = *platform;
        AnalyticsServices::Install(std::move(platform));
        Relaunch();
        Build(std::string(R"({ "name": "Consent", "scripts": [ { "type": "UmpManager",
                "testDeviceHashedId": "5A1B", "isTestMode": )") +
              (c.testMode ? "true" : "false") + "} ] }");
        // No frame is stepped after Build: the request is expected as soon as the scene is up.
        ASSERT_EQ(consent.requests.size(), 1u);
        EXPECT_EQ(consent.requests[0].debugGeography, DebugGeography::EuropeanEconomicArea);
        EXPECT_FALSE(consent.requests[0].tagForUnderAgeOfConsent);
        EXPECT_EQ(consent.requests[0].testDeviceHashedIds, c.devices);
    }
}

// Before its consent information is up to date a platform may not know whether the player
// must be asked: what the game reports meanwhile waits, and goes out once the platform
// finds that nobody is asked here; where it finds the player must be asked, it waits on.
TEST_F(Consent, ReportsWaitUntilThePlatformKnowsAndGoOutWhereNobodyIsAsked) {
    const struct {
        ConsentRequirement found;
        bool sent;
    } cases[] = {{ConsentRequirement::NotRequired, true}, {ConsentRequirement::Required, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent ? "nobody asked" : "the player is asked");
        std::filesystem::remove(dataDir / EventLog::kFileName);
        auto platform = std::make_unique<FakeConsentPlatform>();
        FakeConsentPlatform& consent = *platform;
        // Set before Build, so that the scene starts while the platform has no finding yet.
        consent.status = ConsentRequirement::Unknown;
        AnalyticsServices::Install(std::move(platform));
        Relaunch();
        Build(kConsentScene);
        GA_Aanalytics::GA_CustomDesingEvent("lvl_0_hint_used");
        EXPECT_TRUE(Lines("game_analytics", "design").empty()) << "sent before the platform knew";

        // The finding changes before the frames run, so the update completing in them sees it.
        // With Required the form is shown once and left unanswered, and the design record stays
        // held.
        consent.status = c.found;
        runner().StepFrames(kFramesToShowTheForm);
        EXPECT_EQ(Lines("game_analytics", "design").size(), c.sent ? 1u : 0u);
        EXPECT_EQ(consent.shows, c.sent ? 0 : 1);
    }
}

// A held report whose service fails when it finally goes out costs only itself.
TEST_F(Consent, AHeldReportThatFailsLeavesTheOthersGoingOut) {
    auto platform = std::make_unique<FakeConsentPlatform>();
    FakeConsentPlatform& consent = *platform;
    AnalyticsServices::Install(std::move(platform));
    Build(kConsentScene);
    GA_Aanalytics::GA_CustomDesingEvent("lvl_0_hint_used");
    // Swapped in after the event was raised, so the failure comes when the held report is released
    // and not when it is made.
    AnalyticsServices::Install(std::make_unique<FailingGameAnalytics>());
    runner().StepFrames(kFramesToShowTheForm);
    ASSERT_TRUE(consent.Answer("11111111111"));
    runner().StepFrames(1);
    // The one design event produces two reports, a game analytics record and a quoted copy for the
    // device analytics. The first fails, and the copy must still arrive.
    auto copies = Lines("device_analytics", "event");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].value("json", ""), "\"lvl_0_hint_used\"");
}

}  // namespace
}  // namespace ts
