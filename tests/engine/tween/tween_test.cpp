/*
 * Exercises the tween engine through real frames: a test creates objects with Make(), starts
 * tweens through Tweens, steps the engine with Frames() and compares positions, rotations, scales
 * and callback counts. Expected values follow from frame arithmetic at 60 frames a second, or from
 * large binary-exact steps such as 0.25 s where a midpoint matters. The tests fix when a tween
 * takes its start value, how legs and loops end, what handles do once their tween is gone, and how
 * tweens end with their targets. Tables of cases destroy their object after each row so that rows
 * don't affect one another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/describe.h"
#include "engine/core/script.h"
#include "tween_fixture.h"

namespace ts {
namespace {

// Creating the tween writes nothing; the value moves from the next step on. Without a call to
// Ease() the curve is OutQuad, which gives 1 - 0.5 * 0.5 = 0.75 at half time, hence 7.5 of 10.
TEST_F(TweenTest, FirstAdvancesInTheNextFrameWithTheDefaultEase) {
    Transform& t = Make("Box");
    Frames(1);
    Tween tween = Tweens::LocalMoveX(t, 10, 1);
    EXPECT_EQ(t.localPosition().x, 0);
    Frames(30);
    EXPECT_NEAR(t.localPosition().x, 10 * Evaluate(Ease::OutQuad, 0.5f), 1e-3);
    EXPECT_NEAR(t.localPosition().x, 7.5f, 1e-3);
    Frames(30);
    EXPECT_EQ(t.localPosition().x, 10);
    EXPECT_FALSE(tween.IsActive());
}

// A yoyo with an even number of legs ends at the start value and one with an odd number ends at
// the target, while Restart ends at the target. OnStepComplete counts legs; OnComplete must fire
// once, after the last of them.
TEST_F(TweenTest, LoopLegsEndValuesAndOneCompletionAfterTheLastLeg) {
    struct Case {
        int loops;
        LoopType type;
        float endX;
    } cases[] = {
        {4, LoopType::Yoyo, 0},     // a flash that ends on the normal colour
        {5, LoopType::Yoyo, 1},     // a shake that ends tilted
        {2, LoopType::Yoyo, 0},     // there and back
        {1, LoopType::Yoyo, 1},     // one leg is just the move
        {3, LoopType::Restart, 1},  // every loop jumps back and runs forward
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        Transform& t = Make("Shaker");
        int completions = 0, legs = 0;
        Tweens::LocalMoveX(t, 1, 0.1f)
            .Ease(Ease::Linear)
            .Loops(c.loops, c.type)
            .OnStepComplete([&] { ++legs; })
            .OnComplete([&] { ++completions; });
        int total = FramesFor(0.1 * c.loops);
        // Stops one frame short of the end, so the single frame after it decides the last leg. For
        // four loops that is frame 23 of 24, with three legs behind it.
        Frames(total - 1);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(legs, c.loops - 1);
        Frames(1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(legs, c.loops);
        EXPECT_EQ(t.localPosition().x, c.endX);
        // Extra frames to show that a finished tween neither fires again nor writes again.
        Frames(20);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(t.localPosition().x, c.endX);
        engine.Destroy(t.object());
    }
}

TEST_F(TweenTest, BackLegsRetraceAndRestartLoopsJumpBack) {
    Transform& yoyo = Make("Yoyo");
    Transform& restart = Make("Restart");
    Tweens::LocalMoveX(yoyo, 1, 1).Ease(Ease::Linear).Loops(2, LoopType::Yoyo);
    Tweens::LocalMoveX(restart, 1, 1).Ease(Ease::Linear).Loops(2, LoopType::Restart);
    // The fourth step crosses the leg boundary, from 0.9 s to 1.2 s. The 0.2 s beyond it must be
    // carried into the next leg; dropping them would leave the two values at 1 and 0.
    Frames(4, 0.3);  // 1.2 s: 0.2 s into the second leg
    EXPECT_NEAR(yoyo.localPosition().x, 0.8f, 1e-4);
    EXPECT_NEAR(restart.localPosition().x, 0.2f, 1e-4);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    Transform& crab = Make("Crab");
    int completions = 0;
    Tween tween = Tweens::Rotate(crab, Vec3{0, 0, 5}, 0.25f)
                      .Ease(Ease::Linear)
                      .Loops(-1, LoopType::Yoyo)
                      .OnComplete([&] { ++completions; });
    // Ten seconds, or 40 legs of 0.25 s. The tween must still hold its place in the live count.
    Frames(600);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::LiveCount(), 1u);
}

// A speed-based tween takes a speed where others take seconds, and can work out its length only
// once it knows the distance. From 2 to 15 at 3 units a second is 13/3 s, from 2 to -15 is 17/3 s,
// and a relative move of -8 at 1 takes 8 s whatever the start.
TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeedFixedAtStart) {
    struct Case {
        const char* name;
        float startX, to, speed;
        bool relative;
        double seconds;
        float endX;
    } cases[] = {
        {"relative -8 at 1 u/s", 0, -8, 1, true, 8.0, -8},
        {"to 15 at 3 u/s from 2", 2, 15, 3, false, 13.0 / 3, 15},
        {"to -15 at 3 u/s from 2", 2, -15, 3, false, 17.0 / 3, -15},
        {"already there", 4, 4, 3, false, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = Make("Walker");
        t.SetPosition({c.startX, 1, 0});
        bool done = false;
        Tween tween =
            Tweens::MoveX(t, c.to, c.speed).Relative(c.relative).SpeedBased().OnComplete([&] {
                done = true;
            });
        EXPECT_EQ(tween.duration(), 0);  // unknown until the start value is
        // A distance of 0 gives a duration of 0, yet the tween still needs one advance to finish,
        // so at least one frame is run.
        int frames = std::max(FramesFor(c.seconds), 1);
        Frames(frames - 1);
        // In the one-frame case no frame has run yet, so there is no duration to check and the
        // tween is about to finish.
        if (frames > 1) {
            EXPECT_NEAR(tween.duration(), c.seconds, 1e-5);
            EXPECT_FALSE(done);
        }
        Frames(1);
        EXPECT_TRUE(done);
        EXPECT_EQ(t.position().x, c.endX);
        // MoveX must leave y as it was set before the tween.
        EXPECT_EQ(t.position().y, 1);
        engine.Destroy(t.object());
    }
}

// Both tweens write y, in the order they were made, so the later one has the last word in each
// frame. It finishes 8 below its own start, near -10.02, whereas added moves would reach -16.
TEST_F(TweenTest, OverlappingRelativeMovesDoNotAddUpTheLaterOneWins) {
    Transform& camera = Make("Camera");
    Tween first = Tweens::MoveY(camera, -8, 1).Relative().SpeedBased().Ease(Ease::Linear);
    Frames(120);
    Tween second = Tweens::MoveY(camera, -8, 1).Relative().SpeedBased().Ease(Ease::Linear);
    Frames(1);
    // The second takes its start in the frame after, once the first has written.
    float secondStart = second.startValue()->AsFloat();
    EXPECT_NEAR(secondStart, -(2 + 1 / 60.0f), 1e-4);
    // Together with the frame above, the second has now run 240 frames, or 4 s at 1 unit a second,
    // so it is 4 below its start.
    Frames(239);
    EXPECT_NEAR(camera.position().y, secondStart - 4, 1e-3);
    Frames(120);  // the first ends here: it writes -8, the second then writes its own value
    EXPECT_FALSE(first.IsActive());
    EXPECT_NEAR(camera.position().y, secondStart - 6, 1e-3);
    Frames(120);
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(camera.position().y, secondStart - 8);
}

// Each advance computes the value from the start value and the elapsed time, not from what the
// target holds. The 5 written by hand is therefore gone after one frame, and y is where 31 frames
// put it.
TEST_F(TweenTest, DirectWriteIsOverwrittenWhileATweenRuns) {
    Transform& sweat = Make("Sweat");
    Tweens::LocalMoveY(sweat, 1, 1).Ease(Ease::Linear);
    Frames(30);
    sweat.SetLocalPosition({0, 5, 0});
    Frames(1);
    EXPECT_NEAR(sweat.localPosition().y, 31 / 60.0f, 1e-4);
}

// The start value is read as late as possible, so changes made after creating the tween, or during
// its delay, still count. A relative target is added to that value: 3 + 10 = 13 without a delay,
// -1 + 10 = 9 with one.
TEST_F(TweenTest, StartValueIsTakenAtFirstAdvanceOrWhenTheDelayEnds) {
    struct Case {
        const char* name;
        float delay;
        bool relative;
        float start;  // the value the target has when the tween really starts
        float end;
    } cases[] = {
        {"absolute, no delay", 0, false, 3, 10},
        {"relative, no delay", 0, true, 3, 13},
        {"absolute after a delay", 0.5f, false, -1, 10},
        {"relative after a delay", 0.5f, true, -1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = Make("Mover");
        Tween tween =
            Tweens::LocalMoveX(t, 10, 1).Ease(Ease::Linear).Delay(c.delay).Relative(c.relative);
        t.SetLocalPosition({3, 0, 0});  // after the tween was made, in the same frame
        if (c.delay > 0) {
            // Half of the 30-frame delay. Until it is over the tween writes nothing and has no
            // start value.
            Frames(15);
            EXPECT_EQ(t.localPosition().x, 3);
            EXPECT_FALSE(tween.startValue());
            t.SetLocalPosition({-1, 0, 0});  // during the delay
            // The other half; the start value is taken in the very frame in which the delay runs
            // out.
            Frames(FramesFor(c.delay) - 15);
        } else {
            Frames(1);
        }
        // An assertion that stops the test, since the next line dereferences the optional.
        ASSERT_TRUE(tween.startValue());
        EXPECT_EQ(tween.startValue()->AsFloat(), c.start);
        Frames(FramesFor(1));
        EXPECT_EQ(t.localPosition().x, c.end);
        engine.Destroy(t.object());
    }
}

// A growth tween and a wait of the same length, begun in one frame: the sequence resumes
// in the frame the tween ends and already sees the final value.
class Grower : public Script {
  public:
    float seconds = 0.4f;
    float seenScale = 0;
    std::uint64_t tweenEndFrame = 0, waitEndFrame = 0;
    void OnFirstFrame() override {
        // Begun just before the sequence, in the same callback and with the same length, so the
        // two end times can be compared frame for frame.
        Tweens::Scale(transform(), 1.5f, seconds).OnComplete([this] {
            tweenEndFrame = Time::frameCount();
        });
        StartSequence(Measure());
    }
    Sequence Measure() {
        co_await Wait(seconds);
        waitEndFrame = Time::frameCount();
        // Read right after the wait resumes. It equals the full 1.5 only if the tween wrote its
        // last value earlier in this frame.
        seenScale = transform().localScale().y;
    }
    static void Describe(Describer<Grower>&) {}
};

// Covers lengths that are not whole numbers of frames as well: 0.5 s at 0.021 is 23.8 steps and
// 0.2 s at 1/144 is 28.8. Tween and wait must round up alike, to 24 and 29 frames.
TEST_F(TweenTest, TweenAndWaitOfOneLengthEndInOneFrameTweenFirst) {
    struct Case {
        float seconds;
        double dt;
    } cases[] = {{0.4f, kFrame},    {1.0f, kFrame}, {1.25f, kFrame},  {0.1f, kFrame},
                 {0.25f, 1.0 / 30}, {0.5f, 0.021},  {0.2f, 1.0 / 144}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s at dt " + std::to_string(c.dt));
        SceneObject& o = engine.CreateObject("Item");
        Grower& g = o.AddComponent<Grower>();
        g.seconds = c.seconds;
        // A few frames to spare, so the wait has ended even if the script's first callback comes
        // later than the first step.
        Frames(FramesFor(c.seconds, c.dt) + 3, c.dt);
        // Checked first because both fields begin at 0 and would compare equal if neither callback
        // had run.
        EXPECT_NE(g.waitEndFrame, 0u);
        EXPECT_EQ(g.tweenEndFrame, g.waitEndFrame);
        EXPECT_EQ(g.seenScale, 1.5f);
        engine.Destroy(o);
    }
}

// Maps angles above 180 to negative ones, so 350 becomes -10. Results close to 0 can then be
// compared without a jump between 0 and 360.
float EulerZ(const Transform& t) {
    float z = t.localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// The midpoint tells which way the turn went. From 350 to 10 the short way is +20 and passes 0;
// from 30 to 300 it is -90, so the middle is -15 and the end is -60, the same rotation as 300.
TEST_F(TweenTest, RotationsTakeTheShorterWay) {
    struct Case {
        const char* name;
        float fromZ;
        bool euler;  // an Euler target, else a quaternion
        float toZ;
        float midZ;
    } cases[] = {
        {"quaternion across 0/360", 350, false, 10, 0},
        {"Euler across 0/360", 350, true, 10, 0},
        {"Euler 10 to -10 passes 0", 10, true, -10, 0},
        {"quaternion 10 to -10 passes 0", 10, false, -10, 0},
        {"Euler 5 to -65", 5, true, -65, -30},
        {"Euler 30 to 300 goes back through 0", 30, true, 300, -15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = Make("Lock");
        t.SetLocalEulerAngles({0, 0, c.fromZ});
        if (c.euler)
            Tweens::LocalRotate(t, Vec3{0, 0, c.toZ}, 1).Ease(Ease::Linear);
        else
            Tweens::LocalRotate(t, Quat::Euler(0, 0, c.toZ), 1).Ease(Ease::Linear);
        Frames(2, 0.25);
        EXPECT_NEAR(EulerZ(t), c.midZ, 1e-3);
        Frames(2, 0.25);
        // Measures the angle between the rotations instead of comparing Euler numbers, because -60
        // and 300 describe the same pose.
        EXPECT_LT(Quat::Angle(t.localRotation(), Quat::Euler(0, 0, c.toZ)), 1e-3);
        engine.Destroy(t.object());
    }
}

// An Euler target applies to the three axes together. The arm starts with 40 on y and 10 on z; a
// target of (0, 0, -20) also brings y to 0, and -20 reads back as 340.
TEST_F(TweenTest, EulerTargetsTurnEachAxisAndSetTheOthers) {
    Transform& door = Make("Door");
    Tweens::LocalRotate(door, Vec3{0, 90, 0}, 1).Ease(Ease::Linear);
    Frames(2, 0.25);
    Vec3 mid = door.localEulerAngles();
    EXPECT_NEAR(mid.y, 45, 1e-3);
    EXPECT_NEAR(mid.x, 0, 1e-3);
    EXPECT_NEAR(mid.z, 0, 1e-3);
    Frames(2, 0.25);
    EXPECT_NEAR(door.localEulerAngles().y, 90, 1e-3);

    Transform& arm = Make("Arm");
    arm.SetLocalEulerAngles({0, 40, 10});
    Tweens::LocalRotate(arm, Vec3{0, 0, -20}, 0.25f);
    Frames(20);
    Vec3 end = arm.localEulerAngles();
    EXPECT_NEAR(end.x, 0, 1e-3);
    EXPECT_NEAR(end.y, 0, 1e-3);
    EXPECT_NEAR(end.z, 340, 1e-3);
}

TEST_F(TweenTest, WorldRotationAndPositionToAnotherTransform) {
    Transform& parent = Make("Bin");
    // The parent is turned and shifted so that local and world values differ. The lid needs a
    // local z rotation of -60 to stand at 30 in the world, and a tween that wrote local values
    // would miss.
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalPosition({1, 1, 0});
    Transform& lid = Make("Lid", &parent);
    Transform& goal = Make("Goal");
    goal.SetPosition({5, -2, 0});
    goal.SetEulerAngles({0, 0, 30});
    Tweens::Move(lid, goal, 1).Ease(Ease::Linear);
    Tweens::Rotate(lid, goal, 1).Ease(Ease::Linear);
    goal.SetPosition({100, 100, 0});  // read when the tween was made, not followed
    Frames(61);
    EXPECT_NEAR(lid.position().x, 5, 1e-4);
    EXPECT_NEAR(lid.position().y, -2, 1e-4);
    EXPECT_LT(Quat::Angle(lid.rotation(), Quat::Euler(0, 0, 30)), 1e-2);
}

// Each tween writes only its own axis. If one wrote the whole vector from its start value, it
// would undo the other's move in the same frame.
TEST_F(TweenTest, SingleAxisMovesLeaveTheOtherAxesFree) {
    Transform& man = Make("Man");
    Tweens::LocalMoveY(man, 3, 1).Ease(Ease::Linear);
    Tweens::LocalMoveX(man, -2, 1).Ease(Ease::Linear);
    Frames(61);
    EXPECT_EQ(man.localPosition(), (Vec3{-2, 3, 0}));
}

// The numbers after the target are height, number of jumps and duration. The height is added to
// the straight line between start and end, so it is 0 at the landing and between jumps.
TEST_F(TweenTest, JumpArcsOverTheLineAndLandsOnTheTarget) {
    Transform& mouse = Make("Mouse");
    Tween one = Tweens::LocalJump(mouse, {4, 0, 0}, 2, 1, 1).Ease(Ease::Linear);
    Frames(2, 0.25);
    EXPECT_NEAR(mouse.localPosition().x, 2, 1e-4);
    EXPECT_NEAR(mouse.localPosition().y, 2, 1e-4);  // the apex, h above the line
    Frames(2, 0.25);
    EXPECT_EQ(mouse.localPosition(), (Vec3{4, 0, 0}));

    Transform& necklace = Make("Necklace");
    necklace.SetPosition({0, 1, 0});
    // The line falls from 1 to -3 and each of the two jumps takes 0.5 s, so a quarter of a second
    // is the top of the first and half a second is where it lands.
    Tweens::Jump(necklace, {0, -3, 0}, 1, 2, 1).Ease(Ease::Linear);
    Frames(1, 0.25);
    EXPECT_NEAR(necklace.position().y, 1 - 1 + 1, 1e-4);  // first apex over the line at 0
    Frames(1, 0.25);
    EXPECT_NEAR(necklace.position().y, -1, 1e-4);  // between the hops, on the line
    Frames(2, 0.25);
    EXPECT_EQ(necklace.position(), (Vec3{0, -3, 0}));
}

TEST_F(TweenTest, LandsExactlyOnTheTarget) {
    // start + (end - start) * 1 is not end in floats for this pair.
    Transform& t = Make("Item");
    t.SetLocalPosition({-12.0759401f, 0, 0});
    Tweens::LocalMoveX(t, 11.1355686f, 0.5f).Ease(Ease::Linear);
    Frames(FramesFor(0.5));
    // An exact comparison on purpose: the last advance has to store the target value itself, not
    // the result of the interpolation.
    EXPECT_EQ(t.localPosition().x, 11.1355686f);
}

// Even with no duration, creating the tween doesn't finish it. The completion action is chained on
// after LocalMove returns, so completing inside that call would come too early for it to be heard.
TEST_F(TweenTest, ZeroDurationSnapsAndCompletesAtItsFirstAdvance) {
    Transform& girl = Make("Girl");
    int done = 0;
    Tweens::LocalMove(girl, {1, 2, 0}, 0).OnComplete([&] { ++done; });
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(girl.localPosition(), (Vec3{1, 2, 0}));
}

// Ten falls and returns, each relative to wherever the last one left the target. Errors from
// landing beside the exact end would build up over the 20 moves on each axis.
TEST_F(TweenTest, RelativeMovesAndBacksLeaveNoDrift) {
    Transform& boy = Make("Boy");
    boy.SetLocalPosition({0.37f, 1.9f, 0});
    for (int fall = 0; fall < 10; ++fall) {
        Tweens::LocalMoveY(boy, -10, 1.25f).Relative().Ease(Ease::Linear);
        Tweens::LocalMoveX(boy, 0.3f, 1.25f).Relative().Ease(Ease::Linear);
        // One frame more than needed, so both moves have ended before the return tweens are made
        // and take their start values.
        Frames(FramesFor(1.25) + 1);
        Tweens::LocalMoveY(boy, 10, 0.15f).Relative().Ease(Ease::Linear);
        Tweens::LocalMoveX(boy, -0.3f, 0.15f).Relative().Ease(Ease::Linear);
        Frames(FramesFor(0.15) + 1);
    }
    EXPECT_NEAR(boy.localPosition().x, 0.37f, 1e-5);
    EXPECT_NEAR(boy.localPosition().y, 1.9f, 1e-5);
}

TEST_F(TweenTest, CameraSizeAndCustomValues) {
    SceneObject& o = engine.CreateObject("Main Camera");
    Camera& camera = o.AddComponent<Camera>();
    // The target is fixed here, from the size at creation. That size is 9.6, so half way it reads
    // 14.4, which is 1.5 times as much.
    Tweens::CameraSize(camera, camera.orthographicSize * 2, 1).Ease(Ease::Linear);
    float volume = 1;
    Color tint = Color::White();
    // The getter supplies the start value and the setter receives each new one. Both refer to
    // locals of this test, so the tweens must not be advanced after it returns.
    Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 0.5f).Ease(Ease::Linear);
    Tweens::To([&] { return tint; }, [&](Color c) { tint = c; }, Color{0, 0, 0, 0.5f}, 1)
        .Ease(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(camera.orthographicSize, 9.6f * 1.5f, 1e-3);
    EXPECT_NEAR(tint.r, 0.5f, 1e-3);
    EXPECT_NEAR(tint.a, 0.75f, 1e-3);
    // This tween lasts only 0.5 s, so after 30 frames it is at its exact end while the other two
    // are half way.
    EXPECT_EQ(volume, 0);
    Frames(30);
    EXPECT_EQ(camera.orthographicSize, 9.6f * 2);
    EXPECT_EQ(tint, (Color{0, 0, 0, 0.5f}));
}

// Kill() leaves the target at its current value and skips OnComplete. Afterwards the handle is
// inactive, and Complete() on it must neither move the target nor fire the action.
TEST_F(TweenTest, KillStopsWhereItIsWithoutTheCompletionAction) {
    Transform& t = Make("Breath");
    int done = 0;
    Tween tween = Tweens::LocalMoveX(t, 1, 1).Ease(Ease::Linear).OnComplete([&] { ++done; });
    Frames(30);
    tween.Kill();
    float x = t.localPosition().x;
    Frames(60);
    EXPECT_EQ(t.localPosition().x, x);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(tween.IsActive());
    tween.Complete();  // finished: nothing
    EXPECT_EQ(done, 0);
    EXPECT_EQ(t.localPosition().x, x);
}

// Complete() goes to where the last leg would end, not the current one. After 30 frames both yoyo
// cases are in their first leg, yet four legs end at the start, 0.5, and five at the target, 1.
// Before the first advance it has to take the start value itself: 0.5 + 1 = 1.5.
TEST_F(TweenTest, CompleteJumpsToTheEndOfTheLastLegOnce) {
    struct Case {
        const char* name;
        int framesBefore;
        int loops;
        bool relative;
        float end;
    } cases[] = {
        {"before its first advance, relative to the value then", 0, 1, true, 1.5f},
        {"half way", 30, 1, false, 1},
        {"back-and-forth, even legs: back at the start", 30, 4, false, 0.5f},
        {"back-and-forth, odd legs", 30, 5, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = Make("Item");
        t.SetLocalPosition({0.5f, 0, 0});
        int done = 0;
        Tween tween = Tweens::LocalMoveX(t, 1, 1)
                          .Loops(c.loops, LoopType::Yoyo)
                          .Relative(c.relative)
                          .OnComplete([&] { ++done; });
        Frames(c.framesBefore);
        tween.Complete();
        EXPECT_EQ(done, 1);
        EXPECT_EQ(t.localPosition().x, c.end);
        // A second Complete(), a Kill() and further frames must all find nothing left to do.
        tween.Complete();
        tween.Kill();
        Frames(10);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(t.localPosition().x, c.end);
        engine.Destroy(t.object());
    }
}

// The first tween is over before the second is made, so the second may take over its storage. A
// handle must recognise that its own tween is gone and ignore calls, including the chained
// setters.
TEST_F(TweenTest, StaleHandleNeverReachesANewerTweenInTheSameSlot) {
    Transform& a = Make("A");
    Tween old = Tweens::LocalMoveX(a, 1, 0.05f);
    Frames(10);
    EXPECT_FALSE(old.IsActive());
    int done = 0;
    Tween fresh = Tweens::LocalMoveX(a, 5, 1).Ease(Ease::Linear).OnComplete([&] { ++done; });
    old.Kill();
    old.Complete();
    old.Pause();
    // Would show up clearly if it got through: a different ease, more loops, and 100 added to the
    // counter.
    old.Ease(Ease::InBounce).Loops(9).OnComplete([&] { done += 100; });
    Frames(30);
    EXPECT_TRUE(fresh.IsPlaying());
    // Half way from 1, where the old tween ended, to 5.
    EXPECT_NEAR(a.localPosition().x, 1 + 4 * 0.5f, 1e-3);
    Frames(31);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(a.localPosition().x, 5);
    // A handle that was never given a tween accepts the same calls and does nothing.
    Tween none;
    none.Kill();
    none.Complete();
    EXPECT_FALSE(none.IsActive());
}

// A tween belongs to the thing it was made for. Killing by Transform finds the move and the scale
// but not the tween on the Camera of the same object; killing by object reaches that one too. The
// return value is the number of tweens ended.
TEST_F(TweenTest, KillByTargetReachesOnlyThatTargetsTweens) {
    Transform& item = Make("Item");
    Transform& other = Make("Other");
    Camera& camera = item.object().AddComponent<Camera>();
    int done = 0;
    Tween move = Tweens::LocalMove(item, {1, 1, 0}, 1).OnComplete([&] { ++done; });
    Tween scale = Tweens::Scale(item, 2, 1).OnComplete([&] { ++done; });
    Tween size = Tweens::CameraSize(camera, 3, 1);
    Tween elsewhere = Tweens::LocalMove(other, {1, 1, 0}, 1);
    Frames(10);
    EXPECT_EQ(Tweens::Kill(item), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(size.IsActive());
    EXPECT_TRUE(elsewhere.IsActive());
    EXPECT_EQ(done, 0);
    // With true as the second argument the tweens jump to their end before they go, so the camera
    // size becomes 3 and not some value on the way.
    EXPECT_EQ(Tweens::Kill(item.object(), true), 1);  // the object: its camera too
    EXPECT_EQ(camera.orthographicSize, 3);
    EXPECT_TRUE(elsewhere.IsActive());
    EXPECT_EQ(Tweens::Kill(item), 0);
}

TEST_F(TweenTest, TweensKeepRunningOnInactiveTargets) {
    SceneObject& parent = engine.CreateObject("CartSpot");
    Transform& cart = Make("Cart", &parent.transform());
    int done = 0;
    Tweens::LocalMoveX(cart, 2, 1).Ease(Ease::Linear).OnComplete([&] { ++done; });
    Frames(20);
    parent.SetActive(false);
    // With the 20 frames before, 61 in total. The cart is inactive through its parent for most of
    // the run, and the move must still finish and report it.
    Frames(41);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cart.localPosition().x, 2);
}

// Covers three ways to lose a target: its object is destroyed, its parent is destroyed, or only
// the component is removed while the object stays. None of them counts as a completion.
TEST_F(TweenTest, TweensDieQuietlyWithTheirTarget) {
    Transform& zombie = Make("Zombie");
    Transform& leg = Make("Leg", &zombie);
    SceneObject& camObject = engine.CreateObject("Cam");
    Camera& camera = camObject.AddComponent<Camera>();
    int done = 0;
    // Endless, so only the loss of the leg can end it. The update action checks that it isn't
    // called for a leg that is already gone.
    Tween walk = Tweens::LocalMoveX(leg, 5, 6).Loops(-1, LoopType::Yoyo).OnUpdate([&] {
        EXPECT_TRUE(leg.IsAlive());
    });
    Tween fall = Tweens::LocalMoveY(zombie, -5, 1).OnComplete([&] { ++done; });
    Tween zoom = Tweens::CameraSize(camera, 1, 1).OnComplete([&] { ++done; });
    Frames(10);
    engine.Destroy(zombie.object());  // the child goes with it
    engine.Destroy(camera);           // a component alone
    // Checked before another frame runs: the handles must report the loss right after Destroy().
    EXPECT_FALSE(walk.IsActive());
    EXPECT_FALSE(fall.IsActive());
    EXPECT_FALSE(zoom.IsActive());
    Frames(120);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tweens::LiveCount(), 0u);
    fall.Complete();
    EXPECT_EQ(done, 0);
}

// A tween made without a target has nothing to tie it to an object, so loading a scene ends it.
// The one made with an owner follows that owner, which is kept across the load.
TEST_F(TweenTest, UntargetedTweensEndWithTheSceneTargetedOnesWithTheirObject) {
    engine.SetSceneBuilder([](Engine& e, const std::string&) { e.CreateObject("Fresh"); });
    SceneObject& kept = engine.CreateObject("Music");
    engine.KeepAcrossLoads(kept);
    float level = 0, keptLevel = 0;
    Tween loose = Tweens::To([&] { return level; }, [&](float v) { level = v; }, 1.0f, 10);
    Tween tied = Tweens::To(
        kept, [&] { return keptLevel; }, [&](float v) { keptLevel = v; }, 1.0f, 10);
    Frames(10);
    engine.LoadScene("Next");
    Frames(1);
    EXPECT_FALSE(loose.IsActive());
    EXPECT_TRUE(tied.IsActive());
    // The owner given to To() is also what Kill() searches by, although the value being changed is
    // a plain float.
    EXPECT_EQ(Tweens::Kill(kept), 1);
}

// The completion action runs while the tweens are being advanced. It ends another tween, starts a
// follow-up and adds many more, and the pass must cope with its set of tweens changing underneath
// it.
TEST_F(TweenTest, CompletionActionsMayChainKillAndCreateTweens) {
    Transform& lock = Make("Lock");
    Transform& other = Make("Other");
    Tween victim = Tweens::LocalMoveX(other, 9, 10);
    Tween second;
    std::uint64_t secondMade = 0;
    Tweens::LocalRotate(lock, Vec3{0, 0, 10}, 0.25f).Ease(Ease::Linear).OnComplete([&] {
        victim.Kill();
        secondMade = Time::frameCount();
        second = Tweens::Rotate(lock, Vec3{0, 0, -10}, 0.5f).Ease(Ease::Linear);
        // Enough new tweens that a container holding them may have to grow in the middle of the
        // pass, which would invalidate references kept across the callback.
        for (int i = 0; i < 50; ++i) Tweens::LocalMoveZ(other, 0, 0.1f);
    });
    Frames(FramesFor(0.25));
    EXPECT_NEAR(EulerZ(lock), 10, 1e-4);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(second.startValue(), std::nullopt);  // it first advances next frame
    Frames(1);
    ASSERT_TRUE(second.startValue());
    // The follow-up starts from 10, the value the first rotation ended on, because it takes its
    // start only in this later frame.
    EXPECT_NEAR(second.startValue()->v[2], 10, 1e-3);
    Frames(FramesFor(0.5));
    EXPECT_NEAR(EulerZ(lock), -10, 1e-3);
    EXPECT_EQ(secondMade, static_cast<std::uint64_t>(FramesFor(0.25)));
}

// Cue times count from the beginning of each leg, also on the way back. With legs of 30 frames,
// 0.25 s falls on frames 15 and 45. A time beyond the leg, such as 5, is moved to the leg's end.
// In frame 30 the order is late cue, leg end, then the start cue of the next leg; in frame 60
// completion comes last.
TEST_F(TweenTest, CuesFireAtTheirPointInEveryLeg) {
    Transform& rat = Make("Rat");
    std::vector<std::string> fired;
    auto note = [&](std::string what) {
        // Copies the label into the returned action, since the parameter is gone by the time the
        // action runs, but refers to the shared list.
        return [&fired, what] { fired.push_back(what + "@" + std::to_string(Time::frameCount())); };
    };
    Tweens::LocalMoveX(rat, 1, 0.5f)
        .Loops(2, LoopType::Yoyo)
        .At(0, note("start"))
        .At(0.25f, note("mid"))
        .At(5, note("late"))
        .OnStepComplete(note("leg"))
        .OnComplete(note("done"));
    Frames(70);
    EXPECT_EQ(fired, (std::vector<std::string>{"start@1", "mid@15", "late@30", "leg@30", "start@30",
                                               "mid@45", "late@60", "leg@60", "done@60"}));
}

// AutoKill(false) keeps the tween after it completes, so the same handle can run it again. The
// target is relative: from 1 it ends at 3, and each replay must use that first start value.
TEST_F(TweenTest, PauseHoldsPlayResumesRewindAndRestartGoBackToTheStart) {
    Transform& t = Make("Wheel");
    t.SetLocalPosition({1, 0, 0});
    int done = 0;
    Tween tween =
        Tweens::LocalMoveX(t, 2, 1).Ease(Ease::Linear).Relative().AutoKill(false).OnComplete([&] {
            ++done;
        });
    Frames(30);
    tween.Pause();
    // Paused for as long as the rest of the move would take, so time that leaked through would be
    // seen.
    Frames(30);
    EXPECT_NEAR(t.localPosition().x, 2, 1e-4);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Frames(30);
    EXPECT_EQ(t.localPosition().x, 3);
    EXPECT_TRUE(tween.IsComplete());
    tween.Play();  // finished: nothing
    Frames(5);
    EXPECT_EQ(done, 1);
    tween.Restart();
    EXPECT_EQ(t.localPosition().x, 1);  // the start taken the first time, not stacked
    Frames(60);
    EXPECT_EQ(t.localPosition().x, 3);
    EXPECT_EQ(done, 2);
    tween.Rewind();
    // Rewind() also stops the tween; it stays at 1 until Play(), and then moves by 2/60 in the
    // first frame.
    Frames(10);
    EXPECT_EQ(t.localPosition().x, 1);
    tween.Play();
    Frames(1);
    EXPECT_NEAR(t.localPosition().x, 1 + 2 / 60.0f, 1e-4);
}

// From() writes its value immediately and doesn't wait for the delay. Otherwise the bubble would
// be visible at full size for the half second before it grows.
TEST_F(TweenTest, FromStartsAtTheGivenValueAtOnce) {
    Transform& bubble = Make("Bubble");
    Tween pop = Tweens::Scale(bubble, 1, 0.5f).From(Vec3{0, 0, 0}).Delay(0.5f);
    EXPECT_EQ(bubble.localScale(), (Vec3{0, 0, 0}));
    // Half a second of delay, half a second of growth and one frame to spare.
    Frames(FramesFor(1) + 1);
    EXPECT_EQ(bubble.localScale(), Vec3::One());
    EXPECT_EQ(pop.IsActive(), false);
}

}  // namespace
}  // namespace ts
