/*
 * Checks when a script sequence goes on after co_await on a tween. The tests start sequences on a
 * Mover, step frames, and compare the notes the sequences leave, which carry the number of frames
 * gone by. This covers tweens that land, end early, are over beforehand or are paused.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/script.h"
#include "tween_fixture.h"

namespace ts {
namespace {

// Awaits tweens of its box (its one child) and notes how many frames after its start each
// sequence went on, with where the box was then.
class Mover : public Script {
  public:
    std::vector<std::string> notes;
    // Frame number that notes count from; MakeMover sets it, so a note reading @0 was made before
    // another frame ran.
    std::uint64_t since = 0;

    // Needs the child that MakeMover adds; without it there is nothing to dereference.
    Transform& box() { return *transform().GetChild(0); }
    void Note(const std::string& what) {
        notes.push_back(what + "@" + std::to_string(Time::frameCount() - since));
    }
    void NoteWithBox(const std::string& what) {
        // Rounded to a whole number, so small float errors cannot change the note's text.
        Note(what + " x=" + std::to_string(static_cast<int>(std::lround(box().position().x))));
    }
    Sequence AwaitMove(float to, float seconds) {
        co_await Tweens::MoveX(box(), to, seconds).Ease(Ease::Linear);
        NoteWithBox("moved");
    }
    // Taken by value: a coroutine keeps its own copy of such a parameter, so the handle outlasts
    // the call that started the sequence.
    Sequence AwaitHandle(Tween tween) {
        co_await tween;
        Note("over");
    }
    Sequence WaitFor(double seconds) {
        co_await Wait(seconds);
        NoteWithBox("waited");
    }

    static void Describe(Describer<Mover>&) {}
};

class TweenAwaitTest : public TweenTest {
  protected:
    void SetUp() override { TypeRegistry::Instance().Register<Mover>("Mover"); }
    Mover& MakeMover() {
        Mover& m = engine.CreateObject("Mover").AddComponent<Mover>();
        Make("Box", &m.transform());
        Frames(1);
        m.since = engine.frameCount();
        return m;
    }
};

TEST_F(TweenAwaitTest, AnAwaitedTweenGoesOnInTheFrameItLandsAsAWaitOfItsLengthWould) {
    Mover& mover = MakeMover();
    mover.StartSequence(mover.AwaitMove(6, 0.5f));
    mover.StartSequence(mover.WaitFor(0.5));
    // Half a second is 30 frames. After 29 neither sequence may have gone on; in the 30th both do,
    // in the order they were started.
    Frames(FramesFor(0.5) - 1);
    EXPECT_TRUE(mover.notes.empty());
    Frames(1);
    EXPECT_EQ(mover.notes, (std::vector<std::string>{"moved x=6@30", "waited x=6@30"}));
}

TEST_F(TweenAwaitTest, ATweenThatEndsWithoutLandingEndsTheWaitInTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void(Tween&, Transform&)> end;
    };
    const Case cases[] = {
        {"killed", [](Tween& t, Transform&) { t.Kill(); }},
        {"completed", [](Tween& t, Transform&) { t.Complete(); }},
        {"its target destroyed", [&](Tween&, Transform& box) { engine.Destroy(box.object()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mover& mover = MakeMover();
        Tween tween = Tweens::MoveX(mover.box(), 12, 1).Ease(Ease::Linear);
        mover.StartSequence(mover.AwaitHandle(tween));
        Frames(10);
        // Ends the tween between frames, after frame 10. The sequence must not go on inside this
        // call but in the next frame, hence "over@11".
        c.end(tween, mover.box());
        EXPECT_TRUE(mover.notes.empty());
        Frames(1);
        EXPECT_EQ(mover.notes, std::vector<std::string>{"over@11"});
        engine.Destroy(mover.object());
        Frames(1);
    }
}

TEST_F(TweenAwaitTest, AnOverTweenDoesNotWaitAndAPausedOneHolds) {
    Mover& mover = MakeMover();
    Tween over = Tweens::MoveX(mover.box(), 3, 0.1f);
    over.Complete();
    // The tween is already over, so the sequence runs to its end inside StartSequence and notes
    // frame 0.
    mover.StartSequence(mover.AwaitHandle(over));
    EXPECT_EQ(mover.notes, std::vector<std::string>{"over@0"});

    Tween paused = Tweens::MoveX(mover.box(), 9, 0.1f);
    paused.Pause();
    mover.StartSequence(mover.AwaitHandle(paused));
    // The tween needs only 6 frames, so after 20 the pause alone can be holding the sequence.
    Frames(20);
    EXPECT_EQ(mover.notes.size(), 1u);
    paused.Play();
    Frames(FramesFor(0.1) + 1);
    EXPECT_EQ(mover.notes.size(), 2u);
}

}  // namespace
}  // namespace ts
