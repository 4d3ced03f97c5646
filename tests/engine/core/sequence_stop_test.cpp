#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/script.h"

namespace ts {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A subtitle that stays two seconds unless a newer one stops it, and a few sequences that
// stop others or themselves, each noting what it reached and in which frame.
class Subtitles : public Script {
  public:
    std::vector<std::string> log;
    SequenceHandle shown;
    SequenceHandle victim;

    void Note(const std::string& s) { log.push_back(s + "@" + std::to_string(Time::frameCount())); }
    void Show(const std::string& text) {
        StopSequence(shown);
        shown = StartSequence(ShowFor(text, 2));
    }
    Sequence ShowFor(std::string text, double seconds) {
        Note(text + ":shown");
        co_await Wait(seconds);
        Note(text + ":cleared");
    }
    Sequence StopVictimAfter(double seconds) {
        co_await Wait(seconds);
        StopSequence(victim);
        Note("stopper");
    }
    Sequence StopSelfThenWait() {
        co_await NextFrame();
        StopSequence(shown);
        Note("self:after-stop");
        co_await NextFrame();
        Note("self:never");
    }
    Sequence AwaitVictim() {
        co_await WaitFor(victim);
        Note("waiter");
    }
};

class SequenceStopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        subtitles = &engine.CreateObject("Subtitles").AddComponent<Subtitles>();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    size_t Count(const std::string& entry) const {
        return static_cast<size_t>(std::count(subtitles->log.begin(), subtitles->log.end(), entry));
    }
    Engine engine;
    Subtitles* subtitles = nullptr;
};

TEST_F(SequenceStopTest, ANewSubtitleStopsOnlyThePreviousInstance) {
    subtitles->Show("a");
    SequenceHandle first = subtitles->shown;
    Frames(60);  // 1 s into the first subtitle's 2 s
    subtitles->Show("b");
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(subtitles->shown.IsRunning());
    EXPECT_EQ(engine.runningSequenceCount(), 1u);
    Frames(119);
    EXPECT_EQ(subtitles->log, (std::vector<std::string>{"a:shown@1", "b:shown@61"}))
        << "the first one's clear never comes, the new text keeps its full 2 s";
    Frames(1);
    EXPECT_EQ(subtitles->log.back(), "b:cleared@181");
    // Stale handles, and the empty one, are harmless to stop again.
    subtitles->StopSequence(first);
    subtitles->StopSequence(subtitles->shown);
    subtitles->StopSequence(SequenceHandle());
    EXPECT_EQ(engine.runningSequenceCount(), 0u);
}

TEST_F(SequenceStopTest, StoppedInTheSequencePhaseItDoesNotResumeThatFrame) {
    // Both waits end in the same frame; the stopper started first, so it resumes first.
    subtitles->StartSequence(subtitles->StopVictimAfter(0.5));
    subtitles->victim = subtitles->StartSequence(subtitles->ShowFor("v", 0.5));
    subtitles->StartSequence(subtitles->AwaitVictim());
    Frames(30);
    // The waiter started after both, so it sees the stop in the same pass.
    EXPECT_EQ(subtitles->log, (std::vector<std::string>{"v:shown@1", "stopper@31", "waiter@31"}));
    Frames(60);
    EXPECT_EQ(Count("v:cleared@31"), 0u);
    EXPECT_EQ(engine.runningSequenceCount(), 0u);
}

TEST_F(SequenceStopTest, ASequenceThatStopsItselfRunsOnlyToItsNextWait) {
    subtitles->shown = subtitles->StartSequence(subtitles->StopSelfThenWait());
    Frames(5);
    EXPECT_EQ(subtitles->log, (std::vector<std::string>{"self:after-stop@2"}));
    EXPECT_FALSE(subtitles->shown.IsRunning());
    EXPECT_EQ(engine.runningSequenceCount(), 0u);
}

}  // namespace
}  // namespace ts
