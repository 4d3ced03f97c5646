/*
 * Checks timed display effects and the low-memory response, frame by frame, in small headless
 * scenes. A test writes its objects as scene data, starts an effect through its component or the
 * headless device, runs frames, then reads transforms, active flags or sent events. Durations are
 * checked at 60 frames per second, either by counting frames or by sampling just before and just
 * after a deadline. Scenes must be built before components are looked up, because the lookup
 * helpers throw when the object or component is absent.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "display_scene.h"
#include "engine/app/application.h"
#include "engine/resources/resources.h"
#include "engine/tween/animator.h"
#include "game/display/camera_shake.h"
#include "game/display/off_panel_animation.h"
#include "game/display/on_off_anim.h"
#include "platform/headless/headless_device.h"

namespace ts {
namespace {

class CameraShakeTest : public DisplayScene {
  protected:
    // Must equal the camera position written in BuildShake. It lies away from the origin, so a
    // camera put back at zero is not mistaken for one at rest.
    static constexpr Vec3 kRest{1, 2, -10};

    // The camera at rest and a shaker with `fields` (JSON members after a comma), beside
    // `others` (objects after a comma).
    void BuildShake(const std::string& fields, const std::string& others = "") {
        Build(R"({"name": "Main Camera", "position": [1, 2, -10], "camera": {}},
                 {"name": "Shaker", "scripts": [{"type": "CameraShake")" +
              fields + "}]}" + others);
        Frames(1);
    }
    Vec3 CameraAt() { return MainCamera().transform().localPosition(); }
    // Frames run until the camera is back at rest, at most `limit`.
    int FramesOfShaking(int limit) {
        // The frame that finds the camera back at rest is not counted. A result equal to `limit`
        // means it never came back in that time, so callers pass a limit well above the frames
        // they expect.
        int frames = 0;
        while (frames < limit) {
            Frames(1);
            if (CameraAt() == kRest) break;
            ++frames;
        }
        return frames;
    }
};

TEST_F(CameraShakeTest, AShakeLastsItsDurationOverTheDampingSpeed) {
    struct Case {
        const char* fields;
        int frames;  // at 60 per second
    };
    // The shake takes shakeDuration / dampingSpeed seconds. The last row gives 0.25 / 0.5 = 0.5 s,
    // or 30 frames; the first two rest on defaults of 0.5 s and speed 1, so doubling the speed
    // leaves 0.25 s, or 15 frames.
    for (Case c : {Case{"", 30},
                   {R"(, "dampingSpeed": 2)", 15},
                   {R"(, "shakeDuration": 0.25, "dampingSpeed": 0.5)", 30}}) {
        Clear();
        BuildShake(c.fields);
        CameraShake::Instance()->TriggerShake();
        int frames = FramesOfShaking(100);
        // The running down in float may leave a sliver for one more frame.
        EXPECT_GE(frames, c.frames) << c.fields;
        EXPECT_LE(frames, c.frames + 1) << c.fields;
        // Further frames catch a shake that touches the resting place once and then goes on.
        Frames(5);
        EXPECT_EQ(CameraAt(), kRest) << c.fields;
    }
}

TEST_F(CameraShakeTest, OffsetsStayInsideTheMagnitudeAroundTheRestingPlace) {
    // Two seconds are 120 frames, so the 100 frames sampled below all fall within the shake.
    BuildShake(R"(, "shakeMagnitude": 0.3, "shakeDuration": 2)");
    CameraShake::Instance()->TriggerShake();
    float largest = 0;
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        float offset = (CameraAt() - kRest).Length();
        EXPECT_LE(offset, 0.3f + 1e-5f);
        largest = std::max(largest, offset);
    }
    // The upper bound alone would pass for a camera that never moves, so one offset must also
    // exceed half the magnitude.
    EXPECT_GT(largest, 0.15f) << "the camera hardly moved";
}

TEST_F(CameraShakeTest, ASecondTriggerRestartsTheFullDuration) {
    BuildShake("");
    CameraShake::Instance()->TriggerShake();
    Frames(20);
    // After 20 of the 30 frames the first shake must still be running, or the second trigger would
    // only show a fresh start. From here a restart gives 30 or 31 frames, while letting the first
    // shake run out would give about 10 and adding the durations about 40.
    ASSERT_NE(CameraAt(), kRest);
    CameraShake::Instance()->TriggerShake();
    int frames = FramesOfShaking(100);
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
}

TEST_F(CameraShakeTest, AtRestTheCameraIsHeldAtItsStartingPlace) {
    BuildShake("");
    // Nothing is triggered here: the camera is moved by hand and is back after one frame, so the
    // script writes the resting place even while idle. Other code that moves this transform would
    // be overridden.
    MainCamera().transform().SetLocalPosition({4, 4, -10});
    Frames(1);
    EXPECT_EQ(CameraAt(), kRest);
}

TEST_F(CameraShakeTest, AGivenTransformIsShakenInsteadOfTheMainCamera) {
    BuildShake(R"(, "cameraTransform": "/Rig")", R"(, {"name": "Rig", "position": [0, 3]})");
    CameraShake::Instance()->TriggerShake();
    // Five frames are well inside the 30-frame default shake, and the 40 that follow run past its
    // end. The main camera is checked midway, when a shake of the wrong transform would show.
    Frames(5);
    EXPECT_EQ(CameraAt(), kRest);
    EXPECT_NE(Object("/Rig").transform().localPosition(), (Vec3{0, 3, 0}));
    Frames(40);
    EXPECT_EQ(Object("/Rig").transform().localPosition(), (Vec3{0, 3, 0}));
}

// Watches two groups of objects swap visibility. The scene starts with the lit objects inactive
// and the dark one active, the off side, so a '+' can come only from the script.
class OnOffAnimTest : public DisplayScene {
  protected:
    void SetUp() override {
        // 0.125 s is 7.5 frames: each side shows for 8 frames.
        Build(R"({"name": "Blink", "scripts": [{"type": "On_Off_Anim", "timeInBetween": 0.125,
                  "on_Objs": ["/Lit1", "/Lit2"], "off_Objs": ["/Dark"]}]},
                 {"name": "Lit1", "active": false}, {"name": "Lit2", "active": false},
                 {"name": "Dark"})");
    }
    // Which side shows: '+' the on group, '-' the off group, '?' when they disagree.
    char Side() {
        bool lit1 = Object("/Lit1").activeSelf(), lit2 = Object("/Lit2").activeSelf();
        bool dark = Object("/Dark").activeSelf();
        if (lit1 && lit2 && !dark) return '+';
        if (!lit1 && !lit2 && dark) return '-';
        return '?';
    }
    // The side after each of `frames` frames.
    std::string Sides(int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            seen += Side();
        }
        return seen;
    }
};

TEST_F(OnOffAnimTest, TheGroupsTakeTurnsFromTheOnSide) {
    EXPECT_EQ(Sides(32), std::string(8, '+') + std::string(8, '-') + std::string(8, '+') +
                             std::string(8, '-'));
}

TEST_F(OnOffAnimTest, BlinkingStartsOverFromTheOnSideWhenActivatedAgain) {
    // Ten frames are eight of '+' and two of '-', so deactivation comes early in an off turn. Had
    // the blinking gone on, '+' would return within the next 20 frames.
    Sides(10);
    Object("/Blink").SetActive(false);
    EXPECT_EQ(Sides(20), std::string(20, '-')) << "deactivation ends the blinking";
    Object("/Blink").SetActive(true);
    // The on side shows at activation, before any frame runs. That reading and the seven '+' below
    // make up the usual turn of eight.
    EXPECT_EQ(Side(), '+');
    EXPECT_EQ(Sides(9), std::string(7, '+') + "--");
    // Switching the script off and on leaves its one blinking running: no second one
    // starting over from the on side.
    Get<On_Off_Anim>("/Blink").SetEnabled(false);
    Get<On_Off_Anim>("/Blink").SetEnabled(true);
    EXPECT_EQ(Side(), '-');
    // Two '-' frames were seen before the script was switched off and on, and six more complete
    // the turn of eight. A restarted blink would show '+' here instead.
    EXPECT_EQ(Sides(7), std::string(6, '-') + "+");
}

class OffPanelTest : public DisplayScene {
  protected:
    // The revive panel as game/display/README.md tells the scene to write it, with or
    // without its animator.
    void BuildPanel(bool withAnimator) {
        std::string animator =
            withAnimator ? R"("animator": {"triggers": {"Off": "close"}, "default": "open"},
            "tweens": [
              {"id": "open", "property": "scale", "target": "Card", "from": 0.6, "to": 1,
               "duration": 0.25, "ease": "outBack"},
              {"id": "close", "property": "scale", "target": "Card", "to": 0, "duration": 0.4,
               "ease": "inBack"}],)"
                         : "";
        Build(R"({"name": "RevivePanel", )" + animator +
              R"( "children": [{"name": "Card"}],
                  "scripts": [{"type": "OffPanelAnimation")" +
              (withAnimator ? R"(, "animator": ".")" : "") + "}]}");
        // The opening tween takes 0.25 s, so the card is at full scale before a test closes the
        // panel.
        Advance(0.3);
    }
    float CardScale() { return Object("/RevivePanel/Card").transform().localScale().x; }
};

TEST_F(OffPanelTest, ThePanelPlaysItsOffAnimationThenHidesAfterHalfASecond) {
    for (bool withAnimator : {true, false}) {
        SCOPED_TRACE(withAnimator ? "with an animator" : "without one");
        Clear();
        BuildPanel(withAnimator);
        Get<OffPanelAnimation>("/RevivePanel").OffPanel();
        if (withAnimator) {
            // No frame has run since OffPanel, so the clip must change within the call itself.
            EXPECT_EQ(Get<Animator>("/RevivePanel").currentClip(), "close");
        }
        // The closing clip ends at 0.4 s and the panel hides at 0.5 s. Sampling at 0.45 s finds
        // the card shrunk but the panel still active, and 0.06 s more passes the deadline.
        Advance(0.45);
        EXPECT_TRUE(Object("/RevivePanel").activeSelf());
        if (withAnimator) {
            EXPECT_FLOAT_EQ(CardScale(), 0);
        }
        Advance(0.06);
        EXPECT_FALSE(Object("/RevivePanel").activeSelf());
    }
}

TEST_F(OffPanelTest, AReopenedPanelShowsItsCardAgain) {
    BuildPanel(true);
    Get<OffPanelAnimation>("/RevivePanel").OffPanel();
    Advance(0.6);
    ASSERT_FALSE(Object("/RevivePanel").activeSelf());
    Object("/RevivePanel").SetActive(true);
    // Closing left the card at scale 0. Activation has to play the opening clip again, which
    // starts at 0.6 and is over within this 0.3 s.
    Advance(0.3);
    EXPECT_FLOAT_EQ(CardScale(), 1);
    // Twice the hiding delay, so a hide left over from the first closing would have struck by now.
    Advance(1);
    EXPECT_TRUE(Object("/RevivePanel").activeSelf()) << "no hiding is left pending";
}

class LowMemoryTest : public DisplayScene {
  protected:
    void SetUp() override {
        Build(R"({"name": "LowMemory", "scripts": [{"type": "LowMemory"}]})");
        Frames(1);
    }
    int LowMemoryEventsSent() {
        std::vector<std::string> names = harness.Events();
        return static_cast<int>(std::count(names.begin(), names.end(), "LowMemory"));
    }
};

TEST_F(LowMemoryTest, EachNoticeFreesUnusedTemplatesAndIsReported) {
    // The returned pointer is dropped at the end of this statement, leaving a weak reference that
    // does not keep the template alive. `held` owns its template and so stands for one in use.
    std::weak_ptr<const Template> unused = Resources::LoadTemplate("UI/HintText");
    TemplatePtr held = Resources::LoadTemplate("Ads/RewardedVideo");
    ASSERT_FALSE(unused.expired()) << "the cache keeps a template nothing else holds";

    harness.device().FireLowMemory();
    EXPECT_TRUE(unused.expired());
    // Loading again must give the same instance: a template in use stays in the cache rather than
    // being replaced by a second copy.
    EXPECT_EQ(Resources::LoadTemplate("Ads/RewardedVideo"), held);
    EXPECT_EQ(LowMemoryEventsSent(), 1);

    harness.device().FireLowMemory();
    EXPECT_EQ(LowMemoryEventsSent(), 2);
}

TEST_F(LowMemoryTest, NoticesAfterItsDestructionAreNotHeard) {
    engine().Destroy(Object("/LowMemory"));
    // A frame passes after Destroy, so this covers notices from the next frame on, not one fired
    // in the same frame.
    Frames(1);
    harness.device().FireLowMemory();
    EXPECT_EQ(LowMemoryEventsSent(), 0);
}

}  // namespace
}  // namespace ts
