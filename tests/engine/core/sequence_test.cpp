/*
 * Checks the engine's frame loop as scripts experience it: lifecycle hooks, sequences and their
 * waits, delayed calls, update order, references and parenting. Recorder writes each event with
 * its frame number into a log owned by the fixture, so a test can assert the exact frame in which
 * something happened. Tests create objects through Make, advance time with Frames, and act between
 * steps. Delayed calls find their methods by name, so the fixture registers Recorder's description
 * before each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/core/script.h"

namespace ts {
namespace {

// At this step 0.05 s is 3 frames, 0.1 s is 6 and 0.5 s is 30, which is where the expected frame
// numbers come from.
constexpr double kFrame = 1.0 / 60.0;

class Recorder : public Script {
  public:
    Recorder() = default;
    // The log is handed over at construction because the created and activated hooks already write
    // to it at frame 0, before the first step.
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    std::vector<std::string>* log = nullptr;
    void Note(const std::string& s) {
        log->push_back(s + "@" + std::to_string(Time::frameCount()));
    }
    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("activated"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override {
        if (noteUpdates) Note("update");
        // The exchange empties the string while passing on its old value, so a request is
        // scheduled by one update only and not again by the next.
        if (!invokeOnUpdate.empty()) Invoke(std::exchange(invokeOnUpdate, ""), 0);
    }
    void OnDeactivated() override { Note("deactivated"); }
    void OnDestroyed() override { Note("destroyed"); }
    void Ping() { Note("ping"); }
    void Pong() { Note("pong"); }
    // Schedules a zero-delay call from within a delayed call, to show that the new call is not run
    // in the same frame.
    void PingNow() {
        Note("pingNow");
        Invoke("Ping", 0);
    }
    // The tag is taken by value so that the coroutine keeps its own copy; a reference to the
    // caller's temporary would dangle once the sequence is suspended.
    Sequence WaitThen(double seconds, std::string tag) {
        Note(tag + ":begin");
        co_await Wait(seconds);
        Note(tag + ":end");
    }
    // Waits on a flag it shares with the test; the predicate owns its share, so it is named
    // before the co_await, as the waits ask.
    Sequence UntilThenWhile(std::shared_ptr<bool> go, std::shared_ptr<bool> hold) {
        auto going = [go] { return *go; };
        co_await WaitUntil(going);
        Note("until");
        auto holding = [hold] { return *hold; };
        co_await WaitWhile(holding);
        Note("while");
    }
    // Look at `*flag` every 0.1 s: by hand, as the levels used to, and through the polls.
    Sequence LoopUntil(const bool* flag) {
        while (!*flag) co_await Wait(0.1);
        Note("loop");
    }
    // With an interval the flag is looked at straight away, so one that is already set resumes in
    // the starting frame. The waits without an interval in UntilThenWhile hold for a frame even
    // then.
    Sequence PollUntil(const bool* flag) {
        co_await WaitUntil([flag] { return *flag; }, 0.1);
        Note("poll");
    }
    Sequence PollWhile(const bool* flag) {
        // The condition is negated so that this wait ends on the same turn of the flag as
        // PollUntil.
        co_await WaitWhile([flag] { return !*flag; }, 0.1);
        Note("while");
    }
    // As an item's drop does: starts the level's own step, then waits on its own.
    Sequence HandOver(Recorder* level) {
        // Starting through level makes level the owner: deactivating the item ends the item's own
        // sequence but leaves this one running.
        level->StartSequence(level->WaitThen(0.5, "level"));
        co_await Wait(0.5);
        Note("item:end");
    }
    bool noteUpdates = false;
    std::string invokeOnUpdate;  // scheduled with a delay of 0 by the next update
    // Invoke takes a method's name, so each method that the tests schedule has to be listed here.
    static void Describe(Describer<Recorder>& d) {
        d.Method("Ping", &Recorder::Ping);
        d.Method("Pong", &Recorder::Pong);
        d.Method("PingNow", &Recorder::PingNow);
    }
};

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { TypeRegistry::Instance().Register<Recorder>("Recorder"); }
    Recorder& Make(const std::string& name, Transform* parent = nullptr) {
        SceneObject& o = engine.CreateObject(name, parent);
        return o.AddComponent<Recorder>(&log);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    Engine engine;
    std::vector<std::string> log;
};

TEST_F(EngineTest, HooksRunInLifecycleOrder) {
    Recorder& r = Make("A");
    Frames(1);
    // Both switches happen between steps and are therefore stamped with frame 1. Reactivation
    // repeats the activated hook but neither created nor first.
    r.object().SetActive(false);
    r.object().SetActive(true);
    Frames(1);
    // Destroying an active object runs deactivated and then destroyed inside the call, with no
    // further step needed.
    engine.Destroy(r.object());
    EXPECT_EQ(log, (std::vector<std::string>{"created@0", "activated@0", "first@1", "deactivated@1",
                                             "activated@1", "deactivated@2", "destroyed@2"}));
}

TEST_F(EngineTest, InactiveObjectIsCreatedAtFirstActivation) {
    SceneObject& parent = engine.CreateObject("Parent");
    parent.SetActive(false);
    Recorder& r = Make("Child", &parent.transform());
    Frames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(r.object().activeSelf());
    EXPECT_FALSE(r.object().activeInHierarchy());
    // The postponed created and activated hooks run within this call, still at frame 3; the
    // first-frame hook waits for the next step.
    parent.SetActive(true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"created@3", "activated@3", "first@4"}));
}

TEST_F(EngineTest, SequenceRunsAtOnceThenWaitsGameTime) {
    Recorder& r = Make("A");
    Frames(1);
    r.StartSequence(r.WaitThen(0.5, "s"));
    EXPECT_EQ(log.back(), "s:begin@1");
    // Started in frame 1, the 30-frame wait is due in frame 31; these steps end at frame 30, one
    // short of it.
    Frames(29);
    EXPECT_EQ(log.back(), "s:begin@1");
    Frames(1);
    EXPECT_EQ(log.back(), "s:end@31");
}

TEST_F(EngineTest, WaitZeroResumesNextFrame) {
    Recorder& r = Make("A");
    Frames(1);
    r.StartSequence(r.WaitThen(0, "z"));
    Frames(1);
    EXPECT_EQ(log.back(), "z:end@2");
}

TEST_F(EngineTest, WaitUntilAndWhileCheckFromTheNextFrameAndKeepWhatTheyOwn) {
    Recorder& r = Make("A");
    Frames(1);
    auto go = std::make_shared<bool>(true);
    auto hold = std::make_shared<bool>(true);
    r.StartSequence(r.UntilThenWhile(go, hold));
    EXPECT_EQ(log.back(), "first@1") << "a predicate that already holds waits a frame";
    Frames(1);
    EXPECT_EQ(log.back(), "until@2");
    Frames(3);
    EXPECT_EQ(log.back(), "until@2");
    *hold = false;
    // The flag was cleared after frame 5, so the check in frame 6 is the first to see it.
    Frames(1);
    EXPECT_EQ(log.back(), "while@6");
    // Only the test's own references are left once the sequence is over.
    EXPECT_EQ(go.use_count(), 1);
    EXPECT_EQ(hold.use_count(), 1);
}

// A poll keeps the timing of the loop it stands for, whenever the flag it looks at turns.
TEST_F(EngineTest, APollResumesWhereTheLoopOfWaitsItStandsForWould) {
    struct Case {
        int turnsAt;  // the frame at whose end the flag turns; 1: before the polls begin
        // Counted like turnsAt, with the frame that starts the polls as 1. A flag that turns at
        // the end of frame 7 misses that frame's look, so the polls resume in 13.
        int resumesAt;
    };
    // Started in frame 1, the polls look in frames 7, 13, 19, ... (0.1 s is 6 frames).
    const Case cases[] = {{1, 1}, {2, 7}, {6, 7}, {7, 13}, {8, 13}, {18, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "the flag turns in frame " << c.turnsAt);
        log.clear();
        Recorder& r = Make("Poller");
        Frames(1);
        // The engine is shared by the cases and its frame count keeps growing, so expected frames
        // are offset from here. The second case starts in frame 27, and its resumesAt of 7 means
        // 27 + 7 - 1 = 33.
        const std::uint64_t start = engine.frameCount();
        bool flag = c.turnsAt == 1;
        r.StartSequence(r.LoopUntil(&flag));
        r.StartSequence(r.PollUntil(&flag));
        r.StartSequence(r.PollWhile(&flag));
        for (int frame = 2; frame <= 25; ++frame) {
            Frames(1);
            // Set after the step, so a look made in this same frame still saw the old value.
            if (frame == c.turnsAt) flag = true;
        }
        auto at = [&](const std::string& what) {
            return what + "@" + std::to_string(start + static_cast<std::uint64_t>(c.resumesAt) - 1);
        };
        // The hooks have logged created, activated and first before this, so there are always
        // three entries to take. The resumed entries keep the order in which the sequences were
        // started.
        std::vector<std::string> resumed(log.end() - 3, log.end());
        EXPECT_EQ(resumed, (std::vector<std::string>{at("loop"), at("poll"), at("while")}));
        engine.Destroy(r.object());
        Frames(1);
    }
}

TEST_F(EngineTest, SequenceEndsWithDeactivationButNotWithDisabling) {
    Recorder& a = Make("A");
    Recorder& b = Make("B");
    Frames(1);
    a.StartSequence(a.WaitThen(0.1, "a"));
    b.StartSequence(b.WaitThen(0.1, "b"));
    // Deactivating the object ends its sequences, while disabling only the component leaves them
    // running: b still finishes in frame 7, six frames after its start.
    a.object().SetActive(false);
    b.SetEnabled(false);
    Frames(10);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:end@7"), 0);
    EXPECT_EQ(log.back(), "b:end@7");
    EXPECT_EQ(engine.runningSequenceCount(), 0u);
}

TEST_F(EngineTest, ASequenceStartedOnTheLevelOutlivesTheItemThatAskedForIt) {
    Recorder& level = Make("Level");
    Recorder& item = Make("Item", &level.transform());
    Frames(1);
    item.StartSequence(item.HandOver(&level));
    item.object().SetActive(false);
    Frames(30);
    EXPECT_EQ(log.back(), "level:end@31");
    EXPECT_EQ(std::count(log.begin(), log.end(), "item:end@31"), 0);
}

TEST_F(EngineTest, DelayedCallsSurviveDeactivationAndEndWithDestruction) {
    Recorder& a = Make("A");
    Recorder& b = Make("B");
    Frames(1);
    a.Invoke("Ping", 0.05);
    // The same call scheduled twice is kept as two, so the inactive object logs two pings in frame
    // 4. The call of the destroyed object is dropped and does not add a third.
    a.Invoke("Ping", 0.05);
    b.Invoke("Ping", 0.05);
    a.object().SetActive(false);
    engine.Destroy(b.object());
    Frames(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ping@4"), 2);
}

// A tap target with a delay of 0 schedules in the pointer phase, before the delayed-call
// phase of the same frame: the call still waits for the next frame, as it does when a
// delayed call or code between frames schedules it.
TEST_F(EngineTest, ZeroDelayCallRunsOnTheNextFrameWhateverPhaseScheduledIt) {
    Recorder& a = Make("A");
    Frames(1);
    // The update of frame 2 picks this up, and the call runs in frame 3.
    a.invokeOnUpdate = "Ping";
    Frames(1);
    EXPECT_EQ(log.back(), "first@1") << "scheduled by an update, due in the same frame";
    Frames(1);
    EXPECT_EQ(log.back(), "ping@3");

    a.Invoke("PingNow", 0);
    EXPECT_EQ(log.back(), "ping@3") << "never inside the scheduling call";
    Frames(1);
    EXPECT_EQ(log.back(), "pingNow@4") << "scheduled between frames";
    Frames(1);
    EXPECT_EQ(log.back(), "ping@5") << "scheduled by a delayed call";
}

TEST_F(EngineTest, DelayedCallsRunByDueTimeThenOrderAndCanBeCancelled) {
    Recorder& a = Make("A");
    Frames(1);
    a.Invoke("Pong", 0.1);
    a.Invoke("Ping", 0.05);
    a.Invoke("Ping", 0.1);
    // Cancels both pending Pings, whatever their due time, and leaves Pong, which is due six
    // frames after frame 1.
    a.CancelInvoke("Ping");
    EXPECT_TRUE(a.IsInvoking("Pong"));
    EXPECT_FALSE(a.IsInvoking("Ping"));
    Frames(10);
    EXPECT_EQ(log.back(), "pong@7");
}

// Records only its name on every update, so the log shows the update order.
class Named : public Script {
  public:
    Named(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void OnUpdate() override { log->push_back(name); }
    std::vector<std::string>* log;
    std::string name;
};

TEST_F(EngineTest, UpdatesFollowHierarchyOrderAfterItChanges) {
    auto make = [&](const std::string& name, Transform* parent) -> Transform& {
        SceneObject& o = engine.CreateObject(name, parent);
        o.AddComponent<Named>(&log, name);
        return o.transform();
    };
    Transform& a = make("A", nullptr);
    Transform& b = make("B", nullptr);
    Transform& c = make("C", nullptr);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
    log.clear();
    // C moves to the front, B goes under A and D under C. Updates visit a parent before its
    // children and siblings by index, which gives C, D, A, B.
    c.SetSiblingIndex(0);
    b.SetParent(&a);
    make("D", &c);
    Frames(2);  // D runs its first-frame step and then its first update in the next frame
    EXPECT_EQ(log, (std::vector<std::string>{"C", "D", "A", "B", "C", "D", "A", "B"}));
}

TEST_F(EngineTest, RefReadsNullAfterDestroy) {
    Recorder& a = Make("A");
    Ref<Recorder> ref(&a);
    Ref<SceneObject> obj(&a.object());
    // Both references must read null as soon as the call returns, not only after the next step.
    engine.Destroy(a.object());
    EXPECT_FALSE(ref);
    EXPECT_FALSE(obj);
    Frames(1);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(EngineTest, SetParentKeepsWorldPoseUnderScaledRotatedParent) {
    SceneObject& parent = engine.CreateObject("P");
    parent.transform().SetPosition({2, 3, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 30});
    parent.transform().SetLocalScale({2, 2, 1});
    SceneObject& child = engine.CreateObject("C");
    child.transform().SetPosition({1, 1, 0});
    // The world pose is kept by changing the local one: the offset (-1, -2) from the parent,
    // turned back by 30 degrees and halved, gives a local position of about (-0.933, -0.616), and
    // the local scale becomes 0.5.
    child.transform().SetParent(&parent.transform());
    Vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
    EXPECT_NEAR(child.transform().lossyScale().x, 1, 1e-5);
    // Without a parent, local and world values are the same, so the original position and zero
    // rotation must come back.
    child.transform().SetParent(nullptr);
    EXPECT_NEAR(child.transform().localPosition().x, 1, 1e-5);
    EXPECT_NEAR(child.transform().eulerAngles().z, 0, 1e-3);
}

}  // namespace
}  // namespace ts
