/*
 * Checks when an AudioSource sounds and when it falls silent, by stepping a real engine in frames
 * of 1/60 s. Sources start voices through Play, PlayOneShot or activation; the tests then look at
 * isPlaying() for one source and at the voice count of the AudioSystem for the whole engine. The
 * last test drives a source through its type information alone, the way fields and methods are
 * reached by name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register.h"
#include "engine/core/engine.h"
#include "engine/core/type_info.h"
#include "tests/engine/audio/no_context.h"

namespace ts {
namespace {

// Builds a clip without adding it to the library, since a source takes the pointer directly; only
// the scene data test needs a lookup by name.
AudioClipPtr Clip(const char* name, double seconds) {
    return std::make_shared<const AudioClip>(AudioClip{.name = name, .duration = seconds});
}

class AudioSourceTest : public ::testing::Test {
  protected:
    // The source is ready to play the half-second clip but silent. With a parent, the speaker is
    // created beneath it, so deactivating the parent reaches the source too.
    AudioSource& MakeSource(SceneObject* parent = nullptr) {
        SceneObject& o = engine.CreateObject("Speaker", parent ? &parent->transform() : nullptr);
        AudioSource& source = o.AddComponent<AudioSource>();
        source.clip = half;
        return source;
    }
    // Game time moves only here, so clip lengths turn into frame counts: 0.5 s is 30 frames and 1
    // s is 60.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    // Counts voices of all sources together, so a test must get rid of one source before it counts
    // for the next.
    size_t Voices() { return engine.System<AudioSystem>().voiceCount(); }

    Engine engine;
    AudioClipPtr half = Clip("Half", 0.5);
    AudioClipPtr second = Clip("Second", 1.0);
};

TEST_F(AudioSourceTest, PlaysForExactlyTheClipLengthInGameTime) {
    struct Case {
        const char* what;
        std::function<void(AudioSource&, const AudioClipPtr& longer)> start;
        int lastPlayingFrame;
        int firstSilentFrame;  // -1: never ends
    };
    // A sound still plays one frame before its length is up and is over on the next: 29 and 30 for
    // the short clip, 59 and 60 for the long one. With several sounds the longest decides. The
    // loop is watched for 600 frames, which is twenty passes of the short clip.
    const Case cases[] = {
        {"play", [](AudioSource& s, const AudioClipPtr&) { s.Play(); }, 29, 30},
        {"one-shot", [](AudioSource& s, const AudioClipPtr&) { s.PlayOneShot(s.clip); }, 29, 30},
        {"longer one-shot over play",
         [](AudioSource& s, const AudioClipPtr& longer) {
             s.Play();
             s.PlayOneShot(longer);
         },
         59, 60},
        {"one-shots overlap",
         [](AudioSource& s, const AudioClipPtr& longer) {
             s.PlayOneShot(longer);
             s.PlayOneShot(s.clip);
             s.PlayOneShot(s.clip);
         },
         59, 60},
        {"loop",
         [](AudioSource& s, const AudioClipPtr&) {
             s.loop = true;
             s.Play();
         },
         600, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource& source = MakeSource();
        c.start(source, second);
        EXPECT_TRUE(source.isPlaying());
        Frames(c.lastPlayingFrame);
        EXPECT_TRUE(source.isPlaying());
        if (c.firstSilentFrame >= 0) {
            Frames(c.firstSilentFrame - c.lastPlayingFrame);
            EXPECT_FALSE(source.isPlaying());
            EXPECT_EQ(Voices(), 0u);
        }
        // The looping case never ends by itself, so the source is destroyed, and one frame is run
        // to finish that before the next case.
        engine.Destroy(source.object());
        Frames(1);
    }
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheClipAndLeavesOneShotsAlone) {
    AudioSource& source = MakeSource();
    source.clip = second;
    source.Play();
    source.PlayOneShot(second);
    Frames(36);
    // At 0.6 s both sounds are still running. Play replaces only its own voice, so there are two
    // voices afterwards, not three.
    source.Play();
    EXPECT_EQ(Voices(), 2u);
    Frames(24);
    EXPECT_EQ(Voices(), 1u);  // the one-shot ended at 1 s
    // The restarted clip has had 24 frames; 35 more make 59, and the single frame after that
    // completes its full second.
    Frames(35);
    EXPECT_TRUE(source.isPlaying());
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

// Each way of silencing a source must end the looping clip and the one-shot alike, and at once.
TEST_F(AudioSourceTest, EverySoundOnTheSourceStops) {
    struct Case {
        const char* what;
        std::function<void(AudioSource&, SceneObject& parent)> act;
        // When false, the reference to the source must not be used after act.
        bool sourceSurvives;
    };
    const Case cases[] = {
        {"Stop", [](AudioSource& s, SceneObject&) { s.Stop(); }, true},
        {"object deactivated", [](AudioSource& s, SceneObject&) { s.object().SetActive(false); },
         true},
        {"parent deactivated", [](AudioSource&, SceneObject& p) { p.SetActive(false); }, true},
        {"source disabled", [](AudioSource& s, SceneObject&) { s.SetEnabled(false); }, true},
        {"source destroyed", [this](AudioSource& s, SceneObject&) { engine.Destroy(s); }, false},
        {"object destroyed", [this](AudioSource& s, SceneObject&) { engine.Destroy(s.object()); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& parent = engine.CreateObject("Room");
        AudioSource& source = MakeSource(&parent);
        source.loop = true;
        source.Play();
        source.PlayOneShot(second);
        // After one frame neither sound could have run out, so silence below comes from act alone.
        Frames(1);
        c.act(source, parent);
        // Counted without another frame: even destruction, which is completed later, has to
        // silence the source immediately.
        EXPECT_EQ(Voices(), 0u);
        if (c.sourceSurvives) {
            EXPECT_FALSE(source.isPlaying());
            // All three switches are turned on again whichever one the case turned off, so the
            // same steps serve every surviving case.
            parent.SetActive(true);
            source.object().SetActive(true);
            source.SetEnabled(true);
            Frames(1);
            EXPECT_FALSE(source.isPlaying()) << "came back without being asked";
        }
        engine.Destroy(parent);
        Frames(1);
    }
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnASourceThatCannotSound) {
    struct Case {
        const char* what;
        std::function<void(AudioSource&)> prepare;
    };
    const Case cases[] = {
        {"no clip", [](AudioSource& s) { s.clip = nullptr; }},
        {"object inactive", [](AudioSource& s) { s.object().SetActive(false); }},
        {"source disabled", [](AudioSource& s) { s.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource& source = MakeSource();
        c.prepare(source);
        source.Play();
        // In the first case this passes null as well; in the other two the clip is valid and the
        // state of the source is what prevents the sound.
        source.PlayOneShot(source.clip);
        source.PlayOneShot(nullptr);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_EQ(Voices(), 0u);
        engine.Destroy(source.object());
        Frames(1);
    }
}

TEST_F(AudioSourceTest, PlayOnActivateStartsOnEveryActivation) {
    SceneObject& speaker = engine.CreateObject("Speaker");
    // The object is inactive while its sources are set up, so that playOnActivate and the clip are
    // in place before the first activation.
    speaker.SetActive(false);
    AudioSource& music = speaker.AddComponent<AudioSource>();
    music.clip = half;
    music.playOnActivate = true;
    AudioSource& quiet = speaker.AddComponent<AudioSource>();
    quiet.clip = half;

    speaker.SetActive(true);
    EXPECT_TRUE(music.isPlaying());
    // A source on the same object that did not ask for it stays silent, so playOnActivate is off
    // by default.
    EXPECT_FALSE(quiet.isPlaying());
    Frames(30);
    EXPECT_FALSE(music.isPlaying());

    speaker.SetActive(false);
    speaker.SetActive(true);
    EXPECT_TRUE(music.isPlaying());

    // The clip started by the second activation runs out first; otherwise the check after
    // re-enabling could not tell a new start from the old sound.
    Frames(30);
    music.SetEnabled(false);
    music.SetEnabled(true);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioSourceTest, SceneDataDescribesTheSource) {
    RegisterAudioTypes();
    // Registering twice is deliberate: the second call must leave the types usable.
    RegisterAudioTypes();
    const TypeInfo* type = TypeRegistry::Instance().Find("AudioSource");
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(type->IsComponent());

    // The clip field stores a name and is resolved through the library, so the clip has to be
    // there before the fields are read.
    AudioLibrary::Instance().Add({.name = "Heart Monitor", .duration = 0.8});
    SceneObject& o = engine.CreateObject("Monitor");
    // Kept inactive until all fields are read, as playOnActivate would otherwise come too late for
    // the activation.
    o.SetActive(false);
    AudioSource& source = static_cast<AudioSource&>(o.Adopt(type->create()));
    NoContext ctx;
    const Json fields = {
        {"clip", "Heart Monitor"}, {"volume", 0.25}, {"loop", true}, {"playOnActivate", true}};
    for (const auto& [name, value] : fields.items()) {
        const FieldInfo* field = type->FindField(name);
        ASSERT_NE(field, nullptr) << name;
        field->read(type->cast(source), value, ctx);
    }
    ASSERT_TRUE(source.clip);
    EXPECT_EQ(source.clip->name, "Heart Monitor");
    EXPECT_FLOAT_EQ(source.volume, 0.25f);
    EXPECT_TRUE(source.loop);
    EXPECT_TRUE(source.playOnActivate);

    o.SetActive(true);
    // 120 frames are 2 s, well past the 0.8 s clip, so it can still be playing only because loop
    // was read.
    Frames(120);
    EXPECT_TRUE(source.isPlaying());
    type->FindMethod("Stop")->call(type->cast(source), {});
    EXPECT_FALSE(source.isPlaying());
    type->FindMethod("Play")->call(type->cast(source), {});
    EXPECT_TRUE(source.isPlaying());
    // The library outlives the test, so its clip is taken out again.
    AudioLibrary::Instance().Clear();
}

}  // namespace
}  // namespace ts
