/*
 * Switches the device's reachability under a small scene and steps frames to see how
 * InternetConnectivityCheck opens and closes its dialogue. The tests judge by two things: whether
 * the dialogue is active, and the card's scale, which Watch collects frame by frame so that a
 * whole pop can be checked afterwards. Time limits are built from the check's own interval and pop
 * length, so they follow if those constants change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/device.h"
#include "engine/ui/button.h"
#include "game/services/internet_connectivity_check.h"
#include "tests/game/services/services_scene.h"

// The no-network dialogue, as the shared template builds it under a scene's HUD.
namespace ts {
namespace {

constexpr double kFrame = HeadlessRunner::kFrameTime;
constexpr double kCheck = InternetConnectivityCheck::kCheckInterval;
constexpr double kLeg = InternetConnectivityCheck::kPopLegSeconds;

// The path given to the check must name the object that the include puts under HUD; kDialogue,
// kCard and kOK repeat that path.
constexpr const char* kScene = R"(
    { "name": "LocalizationManager", "scripts": [ { "type": "LocalizationManager" } ] },
    { "name": "SoundManager", "scripts": [ { "type": "SoundManagerVellom" } ] },
    { "name": "InternetConnectivityCheck",
      "scripts": [ { "type": "InternetConnectivityCheck",
                     "NoNetworkDialogue": "/HUD/NoNetworkDialogue" } ] },
    { "name": "HUD", "canvas": { "order": 1000 },
      "children": [ { "include": "UI/NoNetworkDialogue" } ] })";

constexpr const char* kDialogue = "/HUD/NoNetworkDialogue";
constexpr const char* kCard = "/HUD/NoNetworkDialogue/Panel";
constexpr const char* kOK = "/HUD/NoNetworkDialogue/Panel/OKButton";

// What the dialogue did frame by frame: the card's scale while the dialogue showed.
struct Trace {
    std::vector<float> scales;
    bool hidden = false;  // at the end
    // Engine time that passed, which is less than was asked for when the watch stopped at the
    // hiding frame.
    double seconds = 0;
};

class Connectivity : public ServicesScene {
  protected:
    void SetUp() override {
        ServicesScene::SetUp();
        Build(kScene);
    }

    void SetOnline(bool online) {
        runner().device().SetReachability(online ? NetworkReachability::ReachableViaCarrier
                                                 : NetworkReachability::NotReachable);
    }
    bool Shown() { return Find(kDialogue)->activeInHierarchy(); }
    float CardScale() { return Find(kCard)->transform().localScale().x; }
    InternetConnectivityCheck& Check() {
        return *Find("/InternetConnectivityCheck")->GetComponent<InternetConnectivityCheck>();
    }
    // Invokes the handler directly, without going through a pointer position or a hit test.
    void ClickOK() { Find(kOK)->GetComponent<Button>()->onClick.Invoke(); }

    // Runs for `seconds`, noting the card's scale in every frame the dialogue shows; with
    // `untilHidden` it stops at the frame that hides the dialogue.
    Trace Watch(double seconds, bool untilHidden = false) {
        Trace trace;
        double start = runner().engine().time();
        // The small tolerance absorbs rounding in the summed frame times, which could otherwise
        // add one more frame.
        while (runner().engine().time() - start < seconds - 1e-9) {
            runner().StepFrames(1);
            bool shown = Shown();
            // The frame that hides it also shows where the card ended.
            if (shown || untilHidden) trace.scales.push_back(CardScale());
            if (!shown && untilHidden) break;
        }
        trace.hidden = !Shown();
        trace.seconds = runner().engine().time() - start;
        return trace;
    }
    // Runs until the dialogue shows; the seconds that took, or -1 after `limit`.
    double SecondsUntilShown(double limit) {
        double start = runner().engine().time();
        while (!Shown()) {
            // The limit is tested before the step, so a dialogue that appears in the frame
            // crossing the limit still counts, and the result can exceed the limit by up to a
            // frame. A dialogue already showing gives 0, which is why failure is -1.
            if (runner().engine().time() - start > limit) return -1;
            runner().StepFrames(1);
        }
        return runner().engine().time() - start;
    }
};

float Peak(const std::vector<float>& scales) {
    // max_element returns end() for an empty list, which must not be dereferenced; 0 then fails
    // any check for a real scale.
    return scales.empty() ? 0 : *std::max_element(scales.begin(), scales.end());
}

TEST_F(Connectivity, GoingOfflinePopsTheDialogueUpWithinOneCheckAndItStays) {
    runner().Advance(1);
    SetOnline(false);
    double seconds = SecondsUntilShown(kCheck);
    ASSERT_GE(seconds, 0) << "no dialogue within one check";
    EXPECT_TRUE(Check().isNoNetwrokDialogueOpen);
    EXPECT_EQ(LogCount("OPEN"), 1u);

    // Two legs make one pop: the card has to reach 1.2 on the way and be back at 1 in the last
    // frame. The additional frame lets the second leg finish.
    Trace pop = Watch(2 * kLeg + kFrame);
    EXPECT_NEAR(Peak(pop.scales), 1.2f, 1e-4f);
    EXPECT_FLOAT_EQ(pop.scales.back(), 1.0f);

    // Later checks while still offline leave it as it is.
    Trace stay = Watch(3 * kCheck);
    // A second pop would show here as a peak above 1, or as another OPEN in the log.
    EXPECT_FALSE(stay.hidden);
    EXPECT_FLOAT_EQ(Peak(stay.scales), 1.0f);
    EXPECT_EQ(LogCount("OPEN"), 1u);
}

TEST_F(Connectivity, ComingBackOnlineShrinksTheDialogueAwayWithinOneCheck) {
    SetOnline(false);
    runner().Advance(kCheck + 1);
    ASSERT_TRUE(Shown());
    SetOnline(true);

    // The worst case is a full interval before the check notices the connection, then the two
    // closing legs; two frames are spare.
    Trace close = Watch(kCheck + 2 * kLeg + 2 * kFrame, true);
    EXPECT_TRUE(close.hidden) << "still shown " << close.seconds << " s after coming online";
    EXPECT_FALSE(Check().isNoNetwrokDialogueOpen);
    ASSERT_FALSE(close.scales.empty());
    EXPECT_NEAR(Peak(close.scales), 1.2f, 1e-4f);
    EXPECT_NEAR(close.scales.back(), InternetConnectivityCheck::kShrunkScale, 1e-4f);
}

TEST_F(Connectivity, TheOKButtonClosesTheDialogueOnlyOnceTheConnectionIsBack) {
    struct Case {
        bool onlineAtClick;
        bool closes;
    };
    const Case cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onlineAtClick ? "online" : "offline");
        // A fresh launch per case, so that the dialogue left open by the offline case does not
        // carry over into the online one.
        Relaunch();
        Build(kScene);
        SetOnline(false);
        runner().Advance(kCheck + 1);  // shown and popped, 2 s before the next check
        ASSERT_TRUE(Shown());
        SetOnline(c.onlineAtClick);
        ClickOK();
        // The window has to end before the next periodic check, or that check could close the
        // dialogue and the button would prove nothing.
        Trace after = Watch(2 * kLeg + kFrame);
        EXPECT_EQ(after.hidden, c.closes);
        EXPECT_EQ(Check().isNoNetwrokDialogueOpen, !c.closes);
        if (!c.closes) {
            EXPECT_FLOAT_EQ(Peak(after.scales), 1.0f) << "the card moved";
        }
    }
}

TEST_F(Connectivity, OnlineTheDialogueNeverShows) {
    Trace online = Watch(4 * kCheck);
    // Without untilHidden, Watch notes a scale just in frames where the dialogue shows, so an
    // empty list means there was no such frame.
    EXPECT_TRUE(online.scales.empty());
    EXPECT_EQ(LogCount("OPEN"), 0u);
}

}  // namespace
}  // namespace ts
