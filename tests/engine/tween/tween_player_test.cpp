/*
 * Checks TweenPlayer as scene data drives it: components are read from JSON, the load is finished,
 * and the engine is stepped frame by frame while the tests look at the values being moved.
 * Player() builds a component and hooks its completion event to one counter per test. The playback
 * tests create objects, add players, call Finish(), and only then play, restart, rewind or
 * activate. The last test takes another path and matches the error text that loading gives for
 * faulty JSON.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/camera.h"
#include "engine/core/scene_event.h"
#include "engine/core/script.h"
#include "engine/log/log.h"
#include "engine/tween/tween_player.h"
#include "load_fixture.h"

namespace ts {
namespace {

class TweenPlayerTest : public LoadingTest {
  protected:
    // Adds the component during loading and counts its completions. The counter is shared by the
    // players of a test, so with two of them it holds the sum, not the count of either.
    TweenPlayer& Player(SceneObject& o, const std::string& json) {
        TweenPlayer& p = Add<TweenPlayer>(o, "TweenPlayer", json);
        p.onComplete.AddListener([this] { ++completions; });
        return p;
    }
    float X(SceneObject& o) const { return o.transform().localPosition().x; }
    int completions = 0;
};

// Linear from 0 to 2 in one second, so x after n frames is 2n/60: 30 frames give 1 and 45 give
// 1.5. The tests below rely on these numbers.
constexpr const char* kSlide =
    R"({"id": "slide", "property": "localPositionX", "to": 2, "duration": 1, "ease": "linear"})";

TEST_F(TweenPlayerTest, BuiltAtLoadButStillUntilPlayed) {
    SceneObject& truck = Object("Truck");
    TweenPlayer& p = Player(truck, kSlide);
    Finish();
    Frames(30);
    EXPECT_EQ(X(truck), 0);
    EXPECT_FALSE(p.isPlaying());
    p.Play();
    EXPECT_TRUE(p.isPlaying());
    Frames(30);
    EXPECT_NEAR(X(truck), 1, 1e-4);
}

TEST_F(TweenPlayerTest, PlayDoesNothingWhileRunningOrOnceFinishedRestartReplays) {
    SceneObject& cart = Object("Cart");
    TweenPlayer& p = Player(cart, kSlide);
    Finish();
    p.Play();
    Frames(30);
    p.Play();  // running: keeps going
    // With the 30 frames before, this makes 61, one more than the second needs, so rounding in the
    // summed steps can't leave it short. Had the second Play() begun again, x would be near 1.03
    // here and nothing would have completed.
    Frames(31);
    EXPECT_EQ(X(cart), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(p.isComplete());
    p.Play();  // finished: nothing
    Frames(61);
    EXPECT_EQ(X(cart), 2);
    EXPECT_EQ(completions, 1);
    p.Restart();
    // Restart() writes the start value itself; no frame has run since the call.
    EXPECT_EQ(X(cart), 0);
    Frames(30);
    EXPECT_NEAR(X(cart), 1, 1e-4);
    p.Restart();  // while running: from the beginning again
    EXPECT_EQ(X(cart), 0);
    Frames(61);
    EXPECT_EQ(X(cart), 2);
    EXPECT_EQ(completions, 2);
}

// The start value 1 is taken once and kept, so each run ends at 1 + 0.5 = 1.5. Taking it anew at
// each Restart() would end at 1.5, 2 and 2.5. The first Restart() also shows that it can start a
// player that was not played before.
TEST_F(TweenPlayerTest, RelativeRestartsDoNotStack) {
    SceneObject& head = Object("Head");
    head.transform().SetLocalPosition({0, 1, 0});
    TweenPlayer& p = Player(head, R"({"property": "localPositionY", "to": 0.5, "relative": true,
                                      "duration": 1})");
    Finish();
    for (int i = 0; i < 3; ++i) {
        p.Restart();
        Frames(61);
        EXPECT_EQ(head.transform().localPosition().y, 1.5f);
    }
}

TEST_F(TweenPlayerTest, PauseHoldsRewindGoesBackCompleteJumpsToTheEnd) {
    SceneObject& wheel = Object("Wheel");
    TweenPlayer& p = Player(wheel, kSlide);
    Finish();
    p.Play();
    Frames(30);
    p.Pause();
    // Twice the half second that was left, so a pause that let time run on would show as x = 2.
    Frames(60);
    EXPECT_NEAR(X(wheel), 1, 1e-4);
    EXPECT_FALSE(p.isPlaying());
    p.Play();
    Frames(15);
    EXPECT_NEAR(X(wheel), 1.5f, 1e-4);
    p.Rewind();
    EXPECT_EQ(X(wheel), 0);
    // Rewind() leaves the player stopped as well as back at its start, so these frames must not
    // move it.
    Frames(20);
    EXPECT_EQ(X(wheel), 0);
    // Works from the rewound state: it writes the end value and reports completion at once,
    // without a frame. The repeat below finds it finished and must not report again.
    p.Complete();
    EXPECT_EQ(X(wheel), 2);
    EXPECT_EQ(completions, 1);
    p.Complete();
    EXPECT_EQ(completions, 1);

    SceneObject& door = Object("Door");
    TweenPlayer& never = Player(door, kSlide);
    // The door and its player were added after the first Finish(), so loading is finished a second
    // time before they are used.
    Finish();
    never.Complete();  // never played: starts and ends at once
    EXPECT_EQ(X(door), 2);
    // One completion from the wheel and one from the door, on the shared counter.
    EXPECT_EQ(completions, 2);
}

// Plays a player from inside a frame, as game code does.
class Tapper : public Script {
  public:
    TweenPlayer* player = nullptr;
    bool tap = false;
    void OnUpdate() override {
        if (tap) player->Play();
        // Cleared after use so that one tap calls Play() in one frame only.
        tap = false;
    }
    static void Describe(Describer<Tapper>&) {}
};

// Play() called between frames moves the target in the very next step, but here it is called from
// OnUpdate, inside a frame. That frame must still show 0 and the one after it 2/60. The second
// half repeats this after Rewind(), where a player that already has its start value could wrongly
// advance in the tapped frame.
TEST_F(TweenPlayerTest, PlayedInAFrameFirstMovesInTheNextEvenAfterARewind) {
    SceneObject& hint = Object("Hint");
    TweenPlayer& p = Player(hint, kSlide);
    Finish();
    Tapper& tapper = hint.AddComponent<Tapper>();
    tapper.player = &p;
    Frames(1);
    tapper.tap = true;
    Frames(1);
    EXPECT_EQ(X(hint), 0);
    Frames(1);
    EXPECT_NEAR(X(hint), 2 / 60.0f, 1e-5);
    p.Rewind();
    tapper.tap = true;
    Frames(1);
    EXPECT_EQ(X(hint), 0);
    Frames(1);
    EXPECT_NEAR(X(hint), 2 / 60.0f, 1e-5);
}

// Two legs of 0.5 s are 30 frames each. "at" counts from the beginning of a leg, so 0.25 falls on
// frames 15 and 45, and 0.5, the leg's own end, on frames 30 and 60.
TEST_F(TweenPlayerTest, EventsFireAtTheirPointsInEveryLeg) {
    SceneObject& lamp = Object("Lamp");
    SceneObject& rat = Object("Rat");
    TweenPlayer& p = Player(rat, R"({"property": "localPositionX", "to": 1, "duration": 0.5,
        "loops": 2, "loopType": "yoyo",
        "events": [{"at": 0.25, "call": [{"target": "Lamp", "call": "SetActive", "arg": false}]},
                   {"at": 0.5, "call": []}]})");
    Finish();
    int squeaks = 0;
    // The JSON gives this event an empty call list; the listener added here after loading is what
    // makes it observable.
    p.events[1].call.AddListener([&] { ++squeaks; });
    p.Play();
    Frames(14);
    EXPECT_TRUE(lamp.activeSelf());
    Frames(1);
    EXPECT_FALSE(lamp.activeSelf());
    // Switched on again so that the second leg's event has something to change.
    lamp.SetActive(true);
    Frames(15);
    EXPECT_EQ(squeaks, 1);
    Frames(15);
    EXPECT_FALSE(lamp.activeSelf());
    Frames(15);
    EXPECT_EQ(squeaks, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(X(rat), 0);
}

// The object is inactive while it loads, so autoplay has nothing to start and the scale keeps its
// loaded value. Activation then writes "from" immediately, before a frame runs, which avoids
// showing the full size for a moment.
TEST_F(TweenPlayerTest, AutoplayRestartsOnEveryActivation) {
    SceneObject& smoke = Object("Smoke");
    smoke.SetActive(false);
    Player(smoke,
           R"({"property": "scale", "from": 0, "to": 1, "duration": 0.5, "autoplay": true})");
    Finish();
    Frames(10);
    EXPECT_EQ(smoke.transform().localScale(), Vec3::One());
    smoke.SetActive(true);
    EXPECT_EQ(smoke.transform().localScale(), (Vec3{0, 0, 0}));
    Frames(31);
    EXPECT_EQ(smoke.transform().localScale(), Vec3::One());
    smoke.SetActive(false);
    smoke.SetActive(true);
    EXPECT_EQ(smoke.transform().localScale(), (Vec3{0, 0, 0}));
    // Only the first run reached its end; the second has just begun.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenPlayerTest, TargetsAnotherObjectAndItsComponents) {
    SceneObject& rig = Object("Rig");
    SceneObject& camera = Object("Main Camera");
    // The cameraSize property needs a Camera on the target object, not on the object that holds
    // the player; without one the load fails.
    camera.AddComponent<Camera>();
    TweenPlayer& zoom = Player(rig, R"({"id": "zoom", "target": "Main Camera",
        "property": "cameraSize", "to": 4, "duration": 1})");
    TweenPlayer& turn = Player(rig, R"({"id": "turn", "target": "Main Camera",
        "property": "rotation", "to": 90, "duration": 1})");
    TweenPlayer& hop = Player(rig, R"({"id": "hop", "property": "localJump", "to": [2, 0],
        "height": 3, "jumps": 2, "duration": 1, "ease": "linear"})");
    Finish();
    EXPECT_EQ(zoom.targetObject(), &camera);
    zoom.Play();
    turn.Play();
    hop.Play();
    // Two jumps in one second last 0.5 s each, so 15 frames reach the top of the first. The path
    // there is flat in y, which makes the height itself the expected value.
    Frames(15);
    EXPECT_NEAR(rig.transform().localPosition().y, 3, 1e-4);
    Frames(46);
    EXPECT_EQ(camera.GetComponent<Camera>()->orthographicSize, 4);
    EXPECT_NEAR(camera.transform().eulerAngles().z, 90, 1e-3);
    EXPECT_EQ(rig.transform().localPosition(), (Vec3{2, 0, 0}));
}

// The loops are endless, so only the loss of the target can stop this player. Its own object lives
// on, which is why the component can still be asked about its state afterwards.
TEST_F(TweenPlayerTest, DestroyedTargetEndsItQuietly) {
    SceneObject& rig = Object("Rig");
    SceneObject& wheel = Object("Wheel");
    TweenPlayer& p = Player(rig, R"({"target": "Wheel", "property": "rotation", "to": 360,
        "relative": true, "duration": 1, "loops": -1})");
    Finish();
    p.Play();
    Frames(10);
    engine.Destroy(wheel);
    Frames(10);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.targetObject(), nullptr);
    LogCapture log;
    // With no target left, Restart() logs an error instead of writing, and it doesn't count as a
    // completion.
    p.Restart();
    EXPECT_TRUE(log.Contains("the target is gone", LogLevel::Error));
    EXPECT_EQ(completions, 0);
}

// The call named by type alone starts the first player, while PlayById takes the id from "arg" to
// reach the second one on the same object.
TEST_F(TweenPlayerTest, SceneEventsPlayItByTypeOrById) {
    SceneObject& cabinet = Object("Cabinet");
    TweenPlayer& first = Player(cabinet, R"({"id": "anim_1", "property": "localPositionX",
        "to": 1, "duration": 0.5})");
    TweenPlayer& second = Player(cabinet, R"({"id": "anim_2", "property": "localPositionY",
        "to": 1, "duration": 0.5})");
    SceneEvent onTap;
    ReadingOn(cabinet);
    FieldCodec<SceneEvent>::Read(Json::parse(R"([
        {"target": "Cabinet", "call": "TweenPlayer.Play"},
        {"target": "Cabinet", "call": "TweenPlayer.PlayById", "arg": "anim_2"}])"),
                                 onTap, *this);
    Finish();
    onTap.Invoke();
    EXPECT_TRUE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    LogCapture log;
    // Called on the first player, but the id is looked up among the object's players; an unknown
    // id gives a warning and starts nothing.
    first.PlayById("anim_9");
    EXPECT_TRUE(log.Contains("no TweenPlayer \"anim_9\"", LogLevel::Warning));
}

TEST_F(TweenPlayerTest, SceneDataFaultsFailTheLoad) {
    // "error" is a piece of the expected message, so the wording around it may change. An empty
    // string means the JSON must load without error, as in the last row.
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"property": "localPosition", "to": 1, "duration": 1})",
         "\"to\": localPosition needs [x, y] or [x, y, z]"},
        {R"({"property": "alpha", "to": [1, 2], "duration": 1})", "alpha needs a number"},
        {R"({"property": "anchorPos", "to": 1, "duration": 1})", "anchorPos needs [x, y]"},
        {R"({"property": "color", "to": 0.5, "duration": 1})", "color needs a colour"},
        {R"({"property": "scale", "to": 2, "from": [1, 2, 3, 4], "duration": 1})",
         "\"from\": scale needs"},
        {R"({"property": "positionX", "to": 1})", "needs \"duration\" or \"speed\""},
        {R"({"property": "positionX", "to": 1, "duration": 1, "speed": 2})",
         "both \"duration\" and \"speed\""},
        {R"({"property": "positionX", "to": 1, "speed": -2})", "\"speed\" must be above 0"},
        {R"({"property": "positionX", "duration": 1})", "needs \"to\""},
        {R"({"to": 1, "duration": 1})", "needs \"property\""},
        {R"({"property": "size", "to": 1, "duration": 1})", "\"size\" is not one of position"},
        {R"({"property": "positionX", "to": 1, "duration": 1, "ease": "outQuadratic"})",
         "ease: \"outQuadratic\" is not one of linear"},
        {R"({"property": "positionX", "to": 1, "duration": 1, "loops": 0})", "\"loops\" must be"},
        {R"({"property": "positionX", "to": 1, "duration": 1, "loopType": "pingpong"})",
         "loopType: \"pingpong\" is not one of restart | yoyo"},
        {R"({"property": "jump", "to": [1, 1], "duration": 1, "jumps": 0})", "\"jumps\""},
        {R"({"property": "cameraSize", "to": 3, "duration": 1})", "has no Camera"},
        {R"({"property": "positionX", "to": 1, "duration": 1, "target": "Nowhere"})",
         "target: no object at \"Nowhere\""},
        {R"({"property": "positionX", "to": 1, "duration": 1, "delay": -1})", "\"delay\""},
        {R"({"property": "positionX", "to": 1, "duration": 1, "events": [{"at": -1}]})",
         "\"at\" must not be negative"},
        {R"({"property": "positionX", "to": "#FF0000", "duration": 1})", "needs a number"},
        {R"({"property": "positionX", "to": 1, "duration": 1, "colour": 1})",
         "no field \"colour\""},
        {R"({"property": "positionX", "to": 1, "duration": 1, "autoplay": true})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error = ErrorOf<TweenPlayer>("TweenPlayer", c.json);
        // Handled apart because find("") succeeds on any string, so the search below would pass
        // even if the valid JSON had failed to load.
        if (*c.error == '\0')
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace ts
