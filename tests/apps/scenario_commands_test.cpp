#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "apps/scenario/scenario_command.h"
#include "engine/core/camera.h"
#include "engine/core/type_info.h"
#include "engine/prefs/prefs.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_runner.h"
#include "tests/apps/pointer_probe.h"
#include "tests/apps/scenario_fixture.h"

namespace ts {
namespace {

// A camera, a large pad that records pointer events, objects whose names clash, an inactive
// one, a text and a HUD with buttons in every state a click can meet.
constexpr const char* kProbeScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "camera": {} },
  { "name": "Pad", "position": [1, 2], "collider": { "box": [10, 10] },
    "scripts": [ { "type": "PointerProbe" } ] },
  { "name": "Twin", "children": [ { "name": "Leaf" } ] },
  { "name": "Other", "children": [ { "name": "Leaf" } ] },
  { "name": "Hidden", "active": false },
  { "name": "Flag", "active": false },
  { "name": "Counter", "position": [0, 8], "text": { "text": "03 / 10" } },
  { "name": "Hud", "canvas": {}, "children": [
    { "name": "Go", "rect": { "pos": [0, -700], "size": [300, 120] }, "image": {},
      "button": { "onClick": [ { "target": "/Flag", "call": "SetActive", "arg": true } ] } },
    { "name": "Locked", "rect": { "pos": [0, -500], "size": [300, 120] }, "image": {},
      "button": { "interactable": false } },
    { "name": "Off", "active": false, "rect": { "size": [300, 120] }, "button": {} },
    { "name": "Disabled", "rect": { "pos": [0, 700], "size": [300, 120] },
      "button": { "enabled": false } },
    { "name": "Plain", "rect": { "pos": [300, 700], "size": [100, 100] } },
    { "name": "Bare", "rect": { "pos": [-300, 700], "size": [100, 100] }, "button": {} },
    { "name": "Under", "rect": { "pos": [0, 300], "size": [200, 100] }, "image": {},
      "button": {} },
    { "name": "Cover", "rect": { "pos": [0, 300], "size": [300, 300] }, "image": {} }
  ] }
] })";

class ScenarioCommands : public ScenarioFixture {
  protected:
    // The base SetUp has to come first: it creates dir, and AddScene writes below it.
    void SetUp() override {
        ScenarioFixture::SetUp();
        AddScene("Probe", kProbeScene);
    }
    // Call this only after a Run that loaded the Probe scene, as both lookups are dereferenced as
    // they come. The probe belongs to that run's session and ends with it.
    PointerProbe& Probe() {
        return *session->engine().FindByPath("/Pad")->GetComponent<PointerProbe>();
    }
};

struct LineCase {
    std::string lines;   // run after "scene Probe"
    std::string output;  // what the run says; empty: it passes
};

// A bare name must match exactly one active object, wherever it sits in the tree, while a target
// with a slash is a path, with or without the leading slash. So "tap Leaf" stops at two matches,
// and "tap Twin/Leaf" finds its object but has nothing on it to aim at.
TEST_F(ScenarioCommands, NamesReachObjectsOrSayWhatMatched) {
    const LineCase cases[] = {
        {"tap Pad", ""},
        {"tap /Pad", ""},
        {"tap Leaf",
         "t.scn:2: 2 active objects are named \"Leaf\": /Twin/Leaf, /Other/Leaf (write a path)\n"},
        {"tap Nobody", "t.scn:2: no object named \"Nobody\"\n"},
        {"tap Hidden", "t.scn:2: no active object named \"Hidden\" (inactive: /Hidden)\n"},
        {"tap /Twin/Nope", "t.scn:2: no object at \"/Twin/Nope\"\n"},
        {"tap /Hidden", "t.scn:2: /Hidden is inactive\n"},
        {"tap Twin/Leaf", "t.scn:2: /Twin/Leaf has neither a collider nor a UI rect to point at\n"},
    };
    for (const LineCase& c : cases) {
        int status = Run("scene Probe\n" + c.lines);
        EXPECT_EQ(output, c.output) << c.lines;
        // The wanted status follows from the wanted output: a passing run writes nothing, and a
        // run that wrote a message gives 1.
        EXPECT_EQ(status, c.output.empty() ? 0 : 1) << c.lines;
    }
}

TEST_F(ScenarioCommands, TapsAimThroughTheCameraAndScaleReferencePixels) {
    // Half the reference size in both directions, so reference pixels and screen pixels differ and
    // a mix-up of the two shows in the numbers below.
    options.screenWidth = 540;
    options.screenHeight = 960;
    ASSERT_EQ(Run("scene Probe\ntap Pad\ntap 540 480"), 0) << output;
    const auto& events = Probe().events;
    ASSERT_EQ(events.size(), 4u);
    // The pad's centre, (1, 2) in the world, through a camera 19.2 units high on 960 pixels.
    EXPECT_EQ(events[0].kind, "press");
    // 960 pixels over 19.2 units make 50 pixels a unit, and the camera at x 0, y 0 puts the
    // world's origin at (270, 480). One unit to the right is 270 + 50 = 320.
    EXPECT_NEAR(events[0].screen.x, 270 + 50 * 1, 1e-3);
    // Screen y grows downwards and world y upwards, so two units up is 480 - 100 = 380.
    EXPECT_NEAR(events[0].screen.y, 480 - 50 * 2, 1e-3);
    EXPECT_NEAR(events[0].world.x, 1, 1e-4);
    EXPECT_NEAR(events[0].world.y, 2, 1e-4);
    EXPECT_EQ(events[1].kind, "release");
    // Reference pixels (540, 480) are the middle of the top half of a half-size screen.
    EXPECT_NEAR(events[2].screen.x, 270, 1e-3);
    EXPECT_NEAR(events[2].screen.y, 240, 1e-3);
    // Screen y 240 is 240 pixels above the middle, and 240 / 50 = 4.8 units.
    EXPECT_NEAR(events[2].world.y, 4.8, 1e-4);
}

TEST_F(ScenarioCommands, DragsMoveFrameByFrameOverAThirdOfASecond) {
    // The screen keeps its default size here, at which reference pixels reach the probe unscaled:
    // 1500 and 700 come back below as they were typed.
    ASSERT_EQ(Run("scene Probe\ndrag Pad 540 1500\npress 540 960\nmove 700 960\nrelease"), 0)
        << output;
    const PointerProbe& probe = Probe();
    EXPECT_EQ(probe.Count("press"), 2);
    EXPECT_EQ(probe.Count("release"), 2);
    // 18 drag events for the drag command and 18 for the move. At 60 frames a second, the rate the
    // wait test counts with, 18 frames last 0.3 seconds.
    EXPECT_EQ(probe.Count("drag"), 2 * 18);
    // The last drag of the first gesture lands on its end point; the release comes there.
    auto release = std::find_if(probe.events.begin(), probe.events.end(),
                                [](const auto& e) { return e.kind == "release"; });
    // The next check reads the event before the release, so there has to be one.
    ASSERT_NE(release, probe.events.begin());
    EXPECT_NEAR((release - 1)->screen.y, 1500, 1e-3);
    EXPECT_NEAR(release->screen.y, 1500, 1e-3);
    // A release names no point of its own and comes where the move left the pointer.
    EXPECT_NEAR(probe.events.back().screen.x, 700, 1e-3);
}

// Whether the pointer is down is kept from command to command but not from run to run: the first
// scenario ends with it down, and the second, in a new session, finds it up.
TEST_F(ScenarioCommands, PressAndReleaseMustAlternate) {
    EXPECT_EQ(Run("scene Probe\npress Pad\npress Pad"), 1);
    EXPECT_EQ(output, "t.scn:3: the pointer is already down (release it first)\n");
    EXPECT_EQ(Run("scene Probe\nrelease"), 1);
    EXPECT_EQ(output, "t.scn:2: the pointer is not down (press first)\n");
}

// Seconds are rounded up to whole frames of 1/60 second: 0.5 gives 30, and 0.01, which is 0.6 of a
// frame, gives 1. Zero runs no frame at all.
TEST_F(ScenarioCommands, WaitsRunTheWholeFramesThatCoverTheTime) {
    struct Case {
        std::string line;
        std::uint64_t frames;
    };
    const Case cases[] = {{"wait 0.5", 30}, {"wait 2.5", 150}, {"wait 0.01", 1},
                          {"wait 0", 0},    {"frames 7", 7},   {"frames 0", 0}};
    for (const Case& c : cases) {
        ASSERT_EQ(Run("scene Probe\n" + c.line), 0) << output;
        // The scene itself takes the first frame.
        EXPECT_EQ(session->engine().frameCount(), 1 + c.frames) << c.line;
    }
}

TEST_F(ScenarioCommands, SceneRunsItsFirstFrameOrSaysWhyItCannotLoad) {
    ASSERT_EQ(Run("scene Probe\nexpect scene Probe"), 0) << output;
    // The scene command ran this frame and the expectation added none, so scripts have started by
    // the time the next command looks at them.
    EXPECT_EQ(session->engine().frameCount(), 1u);
    EXPECT_TRUE(Probe().started());

    EXPECT_EQ(Run("scene Nowhere"), 1);
    // A search from the back limited to position 0 can match only at the start, so this tests a
    // prefix. The reason for the failure is left open, but it must name the scene.
    EXPECT_EQ(output.rfind("t.scn:1: ", 0), 0u) << output;
    EXPECT_NE(output.find("Nowhere"), std::string::npos) << output;
}

// An inactive object is an answer here and not an error as it is for tap, so "expect inactive
// Hidden" passes. A bare name shared by two active objects fails even "expect active", since it
// does not say which is meant. Prefs compare by type as well as value: after "pref set Level 3"
// the bare 3 passes and the quoted "3" fails, and the message keeps the quotes to show the
// difference.
TEST_F(ScenarioCommands, ExpectationsSayWhatTheySaw) {
    const LineCase cases[] = {
        {"expect active Pad", ""},
        {"expect inactive Pad", "t.scn:2: expected \"Pad\" inactive, saw it active (/Pad)\n"},
        {"expect inactive Hidden", ""},
        {"expect active Hidden",
         "t.scn:2: expected \"Hidden\" active, saw it inactive (/Hidden)\n"},
        {"expect active Leaf",
         "t.scn:2: expected \"Leaf\" active, saw 2 active objects of that name (/Twin/Leaf, "
         "/Other/Leaf)\n"},
        {"expect active Ghost", "t.scn:2: expected \"Ghost\" active, saw no object of that name\n"},
        {"expect active /Twin/Leaf", ""},
        {"expect inactive /Hud/Off", ""},
        {"expect inactive /Twin/Ghost",
         "t.scn:2: expected \"/Twin/Ghost\" inactive, saw no object at that path\n"},
        {"expect text Counter \"03 / 10\"", ""},
        {"expect text Counter \"04 / 10\"",
         "t.scn:2: expected text of /Counter \"04 / 10\", saw \"03 / 10\"\n"},
        {"expect text Pad \"x\"", "t.scn:2: /Pad has no Text\n"},
        {"pref set Level 3\nexpect pref Level 3", ""},
        {"pref set Level 3\nexpect pref Level 4", "t.scn:3: expected pref Level 4, saw 3\n"},
        {"pref set Level 3\nexpect pref Level \"3\"",
         "t.scn:3: expected pref Level \"3\", saw 3\n"},
        {"pref set Name \"Ann\"\nexpect pref Name \"Ann\"", ""},
        {"pref set Name \"Ann\"\nexpect pref Name 0",
         "t.scn:3: expected pref Name 0, saw \"Ann\"\n"},
        {"expect pref Missing 1", "t.scn:2: expected pref Missing 1, saw no such pref\n"},
        {"tap Pad\nexpect log \"probe pressed\"", ""},
        {"expect scene Probe", ""},
        {"expect scene \"Level Selection\"",
         "t.scn:2: expected scene \"Level Selection\", saw scene \"Probe\"\n"},
        {"expect event lvl_0_comp",
         "t.scn:2: expect event needs the game's analytics events, and no extension provides "
         "them\n"},
    };
    for (const LineCase& c : cases) {
        // No extension is passed, so "expect event" has no list to search and fails with a message
        // of its own, different from the one for an event that was not sent.
        int status = Run("scene Probe\n" + c.lines);
        EXPECT_EQ(output, c.output) << c.lines;
        EXPECT_EQ(status, c.output.empty() ? 0 : 1) << c.lines;
    }
}

TEST_F(ScenarioCommands, ExpectLogNamesTheLastLinesWhenItFails) {
    // The tap makes the probe log "probe pressed", which gives the failure a known line to quote.
    EXPECT_EQ(Run("scene Probe\ntap Pad\nexpect log \"chest opened\""), 1);
    EXPECT_NE(output.find("t.scn:3: expected a log line with \"chest opened\", saw "),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("probe pressed"), std::string::npos) << output;
}

TEST_F(ScenarioCommands, FailedExpectationsGoOnButAFailedCommandStops) {
    EXPECT_EQ(Run("scene Probe\nexpect active Ghost\nexpect active Hidden\ntap Nobody\n"
                  "expect active Ghost\n"),
              1);
    EXPECT_EQ(output,
              "t.scn:2: expected \"Ghost\" active, saw no object of that name\n"
              "t.scn:3: expected \"Hidden\" active, saw it inactive (/Hidden)\n"
              "t.scn:4: no object named \"Nobody\"\n");
}

// The button's own state is judged before what lies at its centre: Off and Disabled have no image
// to hit, as Bare has none, yet they are reported as inactive and disabled. Under and Cover share
// the centre (0, 300), and Cover, the later sibling, is on top. Flag starts inactive, so the first
// case passes only if the click ran Go's onClick.
TEST_F(ScenarioCommands, ClickNeedsAnActiveInteractableButton) {
    const LineCase cases[] = {
        {"click Go\nexpect active Flag", ""},
        {"click Locked", "t.scn:2: button /Hud/Locked is not interactable\n"},
        {"click /Hud/Off", "t.scn:2: button /Hud/Off is inactive\n"},
        {"click Disabled", "t.scn:2: button /Hud/Disabled is disabled\n"},
        {"click Plain", "t.scn:2: /Hud/Plain has no Button\n"},
        {"click Bare", "t.scn:2: button /Hud/Bare has no raycast target at its centre\n"},
        {"click Under", "t.scn:2: button /Hud/Under is covered by /Hud/Cover\n"},
        {"click Nobody", "t.scn:2: no object named \"Nobody\"\n"},
    };
    for (const LineCase& c : cases) {
        int status = Run("scene Probe\n" + c.lines);
        EXPECT_EQ(output, c.output) << c.lines;
        EXPECT_EQ(status, c.output.empty() ? 0 : 1) << c.lines;
    }
}

TEST_F(ScenarioCommands, TapReachesAUiElementAtItsRectCentre) {
    // Go has no collider, so the tap aims by its rect. Flag turning active shows that the press
    // and release reached the button.
    ASSERT_EQ(Run("scene Probe\ntap Go\nexpect active Flag"), 0) << output;
}

TEST_F(ScenarioCommands, NetAndClockDriveTheDevice) {
    ASSERT_EQ(Run("net offline"), 0) << output;
    EXPECT_EQ(session->device().internetReachability(), NetworkReachability::NotReachable);
    // Going offline first gives "net online" something to undo; alone it could pass on the
    // starting state.
    ASSERT_EQ(Run("net offline\nnet online"), 0) << output;
    EXPECT_EQ(session->device().internetReachability(), NetworkReachability::ReachableViaLocalArea);

    using std::chrono::seconds;
    struct Case {
        std::string line;
        seconds offset;
    };
    // Offsets add up within a run: +1h and then -30m leave 3600 - 1800 = 1800 seconds. Each case
    // has a new session that starts from zero, or the second would see 25.5 hours.
    const Case cases[] = {{"clock +25h", seconds(25 * 3600)},
                          {"clock +30m", seconds(30 * 60)},
                          {"clock +10s", seconds(10)},
                          {"clock -2h", seconds(-2 * 3600)},
                          {"clock +1h\nclock -30m", seconds(30 * 60)}};
    for (const Case& c : cases) {
        ASSERT_EQ(Run(c.line), 0) << output;
        EXPECT_EQ(session->device().clockOffset(), c.offset) << c.line;
    }
}

// Taking the outcome also clears it, and with nothing set the answer is Reward. The first case
// gives Reward both times, so it is close and fail that prove the reset.
TEST_F(ScenarioCommands, AdsNextIsTakenOnceThenRewardsAgain) {
    const std::pair<const char*, AdOutcome> cases[] = {{"ads next reward", AdOutcome::Reward},
                                                       {"ads next close", AdOutcome::Close},
                                                       {"ads next fail", AdOutcome::Fail}};
    for (const auto& [line, outcome] : cases) {
        ASSERT_EQ(Run(line), 0) << output;
        EXPECT_EQ(session->TakeNextAdOutcome(), outcome) << line;
        EXPECT_EQ(session->TakeNextAdOutcome(), AdOutcome::Reward) << line;
    }
}

// An extension the way the game writes one: events it recorded and a command of its own.
class CoinsExtension : public ScenarioExtension {
  public:
    // No value means that this extension knows nothing of events; an empty list means that it does
    // and none was sent. The two lead to different messages.
    std::optional<std::vector<std::string>> events = std::vector<std::string>{};
    // Not owned; it lets a test see which session was handed over.
    ScenarioSession* attached = nullptr;
    int coins = 30;

    // The handler captures this, so the extension must outlive every run that uses the table.
    void AddCommands(ScenarioCommandTable& table) override {
        table.Add({"expect coins",
                   {{{ScenarioParamKind::Count, "N", {}}}},
                   [this](ScenarioSession& s, const ScenarioStep& step) {
                       // Expect receives the verdict, what was wanted and what was seen, and
                       // builds the message from them: with 30 coins, "expect coins 31" gives
                       // "expected coins 31, saw 30".
                       s.Expect(step, coins == step.args[0].number, "coins " + step.args[0].text,
                                std::to_string(coins));
                   }});
    }
    void Attach(ScenarioSession& s) override { attached = &s; }
    std::optional<std::vector<std::string>> SentEvents() const override { return events; }
};

TEST_F(ScenarioCommands, ExtensionsBringEventsAndCommands) {
    CoinsExtension extension;
    EXPECT_EQ(Run("expect event lvl_0_comp", {&extension}), 1);
    EXPECT_EQ(output, "t.scn:1: expected event lvl_0_comp, saw no events\n");
    EXPECT_EQ(extension.attached, session.get());

    // The list is asked for during a run, so events set here count for the runs that follow.
    extension.events = std::vector<std::string>{"lvl_0_start", "lvl_0_comp"};
    EXPECT_EQ(Run("expect event lvl_0_comp\nexpect coins 30", {&extension}), 0) << output;
    EXPECT_EQ(Run("expect event lvl_1_comp\nexpect coins 31", {&extension}), 1);
    EXPECT_EQ(output,
              "t.scn:1: expected event lvl_1_comp, saw events lvl_0_start, lvl_0_comp\n"
              "t.scn:2: expected coins 31, saw 30\n");

    // This one comes first in the list and has no events to offer; the search must go on to the
    // extension that has them.
    CoinsExtension silent;
    silent.events.reset();
    EXPECT_EQ(Run("expect event lvl_0_comp", {&silent, &extension}), 0) << output;
}

TEST_F(ScenarioCommands, DumpWritesTheObjectTree) {
    std::filesystem::path file = dir / "state.json";
    ASSERT_EQ(Run("scene Probe\ndump \"" + file.string() + "\""), 0) << output;
    std::ifstream in(file);
    Json state = Json::parse(in);
    EXPECT_EQ(state["scene"], "Probe");
    EXPECT_EQ(state["frame"], 1);
    // Searches the root objects only, so a child such as Leaf is reached through its parent's
    // list.
    auto find = [&](const std::string& name) {
        for (const Json& o : state["objects"])
            if (o["name"] == name) return o;
        return Json();
    };
    // The scene gives two coordinates, and the dump writes three with z as 0.
    EXPECT_EQ(find("Pad")["position"], Json::array({1, 2, 0}));
    EXPECT_EQ(find("Pad")["components"], Json::array({"BoxCollider2D", "PointerProbe"}));
    EXPECT_EQ(find("Counter")["text"], "03 / 10");
    EXPECT_EQ(find("Hidden")["active"], false);
    EXPECT_EQ(find("Twin")["children"][0]["name"], "Leaf");
    EXPECT_EQ(find("Twin")["children"][0]["activeInHierarchy"], true);
    // Twin has no Text, and the key is then left out instead of being written empty.
    EXPECT_FALSE(find("Twin").contains("text"));

    // The folders no/such do not exist and dump does not make them, so the command fails.
    EXPECT_EQ(Run("dump \"" + (dir / "no" / "such" / "dir.json").string() + "\""), 1);
    EXPECT_NE(output.find("t.scn:1: cannot write "), std::string::npos) << output;
}

TEST_F(ScenarioCommands, PrefsLiveInTheDataDirectory) {
    options.dataDir = dir / "data";
    ASSERT_EQ(Run("pref set Level 3"), 0) << output;
    session.reset();
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.json"));
    // A new session on the same directory reads back what the last one stored.
    ASSERT_EQ(Run("expect pref Level 3"), 0) << output;
    // What the game set without saving is saved when the run ends.
    ASSERT_EQ(Run("scene Sample\ntap Chest\nwait 0.5"), 0) << output;
    // Announced came from the game and Level from an earlier run, so saving must add to the stored
    // prefs and not replace them.
    ASSERT_EQ(Run("expect pref Announced 1\nexpect pref Level 3"), 0) << output;

    // Without a data directory the session makes a temporary one and removes it when it ends.
    options.dataDir.clear();
    ASSERT_EQ(Run("pref set Level 3"), 0) << output;
    // Copied now, because the session that knows the path is gone after the reset.
    std::filesystem::path temporary = session->dataDir();
    EXPECT_TRUE(std::filesystem::exists(temporary / "prefs.json"));
    session.reset();
    EXPECT_FALSE(std::filesystem::exists(temporary));
    // The new session has a new temporary directory, so Level is missing although dir/data still
    // holds it.
    ASSERT_EQ(Run("expect pref Level 3"), 1);
}

}  // namespace
}  // namespace ts
