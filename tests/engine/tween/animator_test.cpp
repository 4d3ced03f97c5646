/*
 * Checks how an Animator plays the TweenPlayers on its object, by default clip or by trigger. The
 * three clips end at different x values, so the position shows which one ran. Components are read
 * from JSON onto an unconstructed object, and Finish then runs the deferred work and constructs
 * it, so tests call it before stepping frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween_player.h"
#include "load_fixture.h"

namespace ts {
namespace {

class AnimatorTest : public LoadingTest {
  protected:
    // An object with three clips moving it on x to 1, 2 and 3.
    SceneObject& Man(const std::string& animatorJson) {
        SceneObject& o = Object("Man");
        for (int i = 1; i <= 3; ++i)
            Add<TweenPlayer>(o, "TweenPlayer",
                             R"({"id": "clip)" + std::to_string(i) +
                                 R"(", "property": "localPositionX", "duration": 1, "to": )" +
                                 std::to_string(i) + "}");
        // The object is returned still unconstructed, which lets a test deactivate it before
        // calling Finish.
        animator = &Add<Animator>(o, "Animator", animatorJson);
        return o;
    }
    TweenPlayer& Clip(SceneObject& o, int i) {
        // The result of Find is dereferenced unchecked, so i must be 1 to 3, the ids Man creates.
        return *TweenPlayer::Find(o, "clip" + std::to_string(i));
    }
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, DefaultClipRestartsOnEveryActivation) {
    SceneObject& man = Man(R"({"default": "clip1"})");
    // Switched off before construction, so Finish must not start the default clip.
    man.SetActive(false);
    Finish();
    Frames(5);
    EXPECT_FALSE(Clip(man, 1).isPlaying());
    man.SetActive(true);
    EXPECT_TRUE(Clip(man, 1).isPlaying());
    // One second is 60 frames; the extra one leaves room for rounding.
    Frames(61);
    EXPECT_EQ(man.transform().localPosition().x, 1);
    man.SetActive(false);
    man.SetActive(true);
    EXPECT_TRUE(Clip(man, 1).isPlaying());
    // Reactivation moves x from 1 back to the clip's start at once, before another frame runs.
    EXPECT_EQ(man.transform().localPosition().x, 0);
}

TEST_F(AnimatorTest, TriggerPausesThePlayingClipAndRestartsItsOwn) {
    SceneObject& man =
        Man(R"({"default": "clip1", "triggers": {"Climb": "clip2", "Fall": "clip3"}})");
    Finish();
    // Half of clip1's second. The move eases out, so x is 1 - 0.5 * 0.5 = 0.75 when Climb takes
    // over, and that is the start clip2 returns to on replay.
    Frames(30);
    animator->SetTrigger("Climb");
    EXPECT_FALSE(Clip(man, 1).isPlaying());
    EXPECT_TRUE(Clip(man, 2).isPlaying());
    EXPECT_EQ(animator->currentClip(), "clip2");
    Frames(61);
    EXPECT_EQ(man.transform().localPosition().x, 2);
    animator->SetTrigger("Climb");  // replays from where that clip first started
    EXPECT_NEAR(man.transform().localPosition().x, 0.75f, 1e-4);
    EXPECT_TRUE(Clip(man, 2).isPlaying());
    LogCapture log;
    // An unknown trigger only warns; the clip in use stays current.
    animator->SetTrigger("Dance");
    EXPECT_TRUE(log.Contains("no trigger \"Dance\"", LogLevel::Warning));
    EXPECT_EQ(animator->currentClip(), "clip2");
}

TEST_F(AnimatorTest, UnknownClipsFailTheLoad) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"default": "walk"})", "no TweenPlayer with id \"walk\""},
        {R"({"triggers": {"Open": "clip9"}})", "no TweenPlayer with id \"clip9\""},
        {R"({"triggers": {"Open": 3}})", "Open: expected string"},
        {R"({"triggers": ["clip1"]})", "expected {\"Trigger\": \"clipId\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Add puts the field's name before an error met while reading it, so the cases look for a
        // part of the message.
        std::string error = ErrorOf<Animator>("Animator", c.json);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(AnimatorTest, TypesRegisterOnceWithTheirMethods) {
    // SetUp has registered the types already, so these are repeat calls and must do no harm.
    RegisterTweenTypes();
    RegisterTweenTypes();
    const TypeInfo* player = TypeRegistry::Instance().Find("TweenPlayer");
    const TypeInfo* anim = TypeRegistry::Instance().Find("Animator");
    ASSERT_TRUE(player && anim);
    for (const char* m : {"Play", "Restart", "Pause", "Rewind", "Complete"})
        EXPECT_NE(player->FindMethod(m), nullptr) << m;
    EXPECT_EQ(player->FindMethod("PlayById")->arg, ArgKind::String);
    EXPECT_EQ(anim->FindMethod("SetTrigger")->arg, ArgKind::String);
}

}  // namespace
}  // namespace ts
