/*
 * Covers the sound manager: effects played through a pool of three sources, background music with
 * an optional delay, and the switches for sound, music and vibration. The switches are kept in
 * Prefs, with 0 for on and 1 for off, and the manager reads them when its scene starts and when it
 * is asked to play. Tests therefore set Prefs first, build the scene next and then call the
 * manager. Results are read from the sources, the settings pictures and the headless device.
 */
#include <string>
#include <vector>

#include "audio_scene.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_store.h"
#include "game/audio/sound_manager_vellom.h"
#include "game/audio/vibration_manager.h"
#include "tests/support/temp_dir.h"

namespace ts {
namespace {

// The manager finds its sources and pictures by these paths, and the order of allAudioSources is
// the order of the pool. Some tests look for the text "allAudioSources" to insert another field
// before it, so it must stay in the manager's entry.
constexpr const char* kSoundScene = R"(
    {"name": "Sound", "scripts": [{"type": "SoundManagerVellom",
        "allAudioSources": ["/Fx1", "/Fx2", "/Fx3"], "BG_audiosource": "/Music",
        "SoundOn": "/Panel/SoundOn", "SoundOff": "/Panel/SoundOff",
        "VibrationOn": "/Panel/VibrationOn", "VibrationOff": "/Panel/VibrationOff",
        "MusicOn": "/Panel/MusicOn", "MusicOff": "/Panel/MusicOff",
        "uiClick": "Test Pop", "uiClose": "Test Pop", "winClip": "Test Pop"}]},
    {"name": "Fx1", "audio": {}},
    {"name": "Fx2", "audio": {}},
    {"name": "Fx3", "audio": {}},
    {"name": "Music", "audio": {"clip": "Test Theme", "loop": true, "playOnActivate": true}},
    {"name": "Vibration", "scripts": [{"type": "VibrationManager"}]},
    {"name": "Panel", "children": [
        {"name": "SoundOn", "rect": {}, "image": {}}, {"name": "SoundOff", "rect": {}, "image": {}},
        {"name": "VibrationOn", "rect": {}, "image": {}}, {"name": "VibrationOff", "rect": {}, "image": {}},
        {"name": "MusicOn", "rect": {}, "image": {}}, {"name": "MusicOff", "rect": {}, "image": {}}]}
)";

class SoundManagerTest : public AudioScene {
  protected:
    // Looks the manager up at each call, because Rebuild destroys the old one. A scene with a
    // manager must have been built before.
    SoundManagerVellom& Manager() { return *SoundManagerVellom::Instance(); }
    // The pool sources playing, by name.
    std::vector<std::string> PlayingEffects() {
        std::vector<std::string> playing;
        for (const char* name : {"Fx1", "Fx2", "Fx3"})
            if (Source(std::string("/") + name).isPlaying()) playing.push_back(name);
        return playing;
    }
    // The device keeps its whole list of pulses, so a test with several cases compares the count
    // before and after.
    size_t Haptics() { return runner.device().haptics().size(); }
    bool Shown(const char* image) {
        return Object(std::string("/Panel/") + image).GetComponent<Image>()->enabled();
    }
};

TEST_F(SoundManagerTest, PlayClipObeysTheSoundAndVibrationSwitches) {
    Build(kSoundScene);
    // plays and pulses are the expected results. Switching sounds off also drops the pulse, even
    // with vibration on and asked for.
    struct Case {
        const char* what;
        int sounds, vibrations;
        bool isVibrate;
        bool plays;
        size_t pulses;
    };
    const Case cases[] = {
        {"both on", 0, 0, true, true, 1},
        {"no vibration asked", 0, 0, false, true, 0},
        {"vibration off", 0, 1, true, true, 0},
        {"sounds off: no sound and no pulse", 1, 0, true, false, 0},
        {"everything off", 1, 1, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::SetInt("sounds", c.sounds);
        Prefs::SetInt("vibrations", c.vibrations);
        size_t pulsesBefore = Haptics();
        Manager().PlayClip(Clip("Test Pop"), c.isVibrate, 1);
        EXPECT_EQ(!PlayingEffects().empty(), c.plays);
        // One second outlasts the 0.5 s clip as well, so the next case starts with a free pool.
        runner.Advance(1);  // the clip ends, a pulse waits its 0.08 s gap
        EXPECT_TRUE(PlayingEffects().empty());
        ASSERT_EQ(Haptics() - pulsesBefore, c.pulses);
        // back() may not be called on an empty list, and some cases expect no pulse at all.
        if (c.pulses) {
            EXPECT_EQ(runner.device().haptics().back(), HapticPattern::RigidImpact);
        }
    }
}

// The switches were once kept only until the game quit, so a crash lost them.
TEST_F(SoundManagerTest, EverySwitchIsOnTheDiskTheMomentItIsFlipped) {
    TempDir data;
    Prefs::Open(data.path());
    Build(kSoundScene);
    Manager().SoundOnOff();
    Manager().MusicOnOff();
    Manager().VibrateOnOff();
    // A second store opened on the same folder sees only what has been written there, while the
    // first one is still open and has had no chance to save on closing.
    PrefsStore saved(data.path());
    // Prefs must leave the temporary folder before it goes out of scope, or later tests would
    // still work on it.
    Prefs::OpenInMemory();
    for (const char* key : {"sounds", "music", "vibrations"})
        EXPECT_EQ(saved.GetInt(key, 0), 1) << key;
}

TEST_F(SoundManagerTest, TheVolumeIsSetOnTheChosenSource) {
    Build(kSoundScene);
    // Volume 0.2 goes to Fx1, the first free source; Fx2 keeps the default of 1.
    Manager().PlayClip(Clip("Test Pop"), true, 0.2f);
    EXPECT_FLOAT_EQ(Source("/Fx1").volume, 0.2f);
    EXPECT_FLOAT_EQ(Source("/Fx2").volume, 1);
}

// Which source takes an effect, told by the volume PlayClip sets on it.
TEST_F(SoundManagerTest, ThePoolStepsOncePastABusySource) {
    // busy lists the sources already playing, and chosen is the one whose volume must change.
    struct Case {
        const char* what;
        std::vector<std::string> busy;
        std::string chosen;
    };
    // The manager looks at the current source and moves on at most once. With Fx1 and Fx2 busy it
    // therefore takes Fx2 and plays over it, although Fx3 is free.
    const Case cases[] = {
        {"all free: the current one", {}, "/Fx1"},
        {"current busy: the next", {"/Fx1"}, "/Fx2"},
        {"two busy: the second anyway", {"/Fx1", "/Fx2"}, "/Fx2"},
        {"only a later one busy", {"/Fx2"}, "/Fx1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene puts the rotation back to Fx1 and the volumes back to 1, which the
        // comparison below relies on.
        Rebuild(kSoundScene);
        // This clip lasts 10 s and no time passes before PlayClip, so the source is certain to be
        // busy.
        for (const std::string& path : c.busy) Source(path).PlayOneShot(Clip("Test Long"));
        Manager().PlayClip(Clip("Test Pop"), false, 0.5f);
        for (const char* path : {"/Fx1", "/Fx2", "/Fx3"})
            EXPECT_FLOAT_EQ(Source(path).volume, path == c.chosen ? 0.5f : 1) << path;
    }
}

TEST_F(SoundManagerTest, EffectsInQuickSuccessionSpreadOverThePoolAndWrap) {
    Build(kSoundScene);
    // No time passes between the calls, so each one finds the source used last still busy and
    // steps on: Fx1, then Fx2, then Fx3.
    for (int i = 0; i < 3; ++i) Manager().PlayClip(Clip("Test Long"), false, 1);
    EXPECT_EQ(PlayingEffects(), (std::vector<std::string>{"Fx1", "Fx2", "Fx3"}));
    // Every source busy: the rotation moves on to the first again and plays over it.
    Manager().PlayClip(Clip("Test Pop"), false, 0.3f);
    EXPECT_FLOAT_EQ(Source("/Fx1").volume, 0.3f);
}

TEST_F(SoundManagerTest, OffSoundStopsEveryEffect) {
    Build(kSoundScene);
    Manager().PlayClip(Clip("Test Long"), false, 1);
    Manager().PlayClip(Clip("Test Long"), false, 1);
    // Only the pool is stopped; the music source is not part of it and plays on.
    Manager().OffSound();
    EXPECT_TRUE(PlayingEffects().empty());
    EXPECT_TRUE(Source("/Music").isPlaying());
}

TEST_F(SoundManagerTest, MusicFollowsItsSwitchAndTheDelay) {
    // The three flags are the expected state right after the build, 5 s later and 6 s later. The
    // delayed start falls between the last two.
    struct Case {
        const char* what;
        int music;
        bool delayed;
        bool playingAtStart, playingAt5s, playingAt6s;
    };
    const Case cases[] = {
        {"on", 0, false, true, true, true},
        {"off", 1, false, false, false, false},
        {"on, delayed", 0, true, false, false, true},
        {"off, delayed", 1, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::SetInt("music", c.music);
        std::string scene = kSoundScene;
        // Replacing zero characters inserts the field in front of "allAudioSources", inside the
        // manager's own entry.
        if (c.delayed)
            scene.replace(scene.find("\"allAudioSources\""), 0, "\"isDealyMusic\": true, ");
        Rebuild(scene);
        AudioSource& music = Source("/Music");
        EXPECT_EQ(music.isPlaying(), c.playingAtStart);
        runner.Advance(5);
        EXPECT_EQ(music.isPlaying(), c.playingAt5s);
        runner.Advance(1);
        EXPECT_EQ(music.isPlaying(), c.playingAt6s);
        // Music that is switched off leaves its source disabled, not merely stopped.
        EXPECT_EQ(music.enabled(), c.playingAt6s);
    }
}

// Measured from the build, music goes off at 2 s and on at 3 s. It is still silent at 8.9 s and
// plays at 9.1 s, so the delay of about 6 s counts from switching on and not from the start.
TEST_F(SoundManagerTest, SwitchingDelayedMusicBackOnWaitsTheFullDelayAgain) {
    std::string scene = kSoundScene;
    scene.replace(scene.find("\"allAudioSources\""), 0, "\"isDealyMusic\": true, ");
    Build(scene);
    AudioSource& music = Source("/Music");
    runner.Advance(2);
    Manager().MusicOnOff();  // off
    EXPECT_EQ(Prefs::GetInt("music"), 1);
    runner.Advance(1);
    Manager().MusicOnOff();  // on again, 3 s after the start
    EXPECT_EQ(Prefs::GetInt("music"), 0);
    runner.Advance(5.9);  // the first delay would have ended by now
    EXPECT_FALSE(music.isPlaying());
    runner.Advance(0.2);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(SoundManagerTest, MusicSwitchedOffDuringTheDelayStaysOff) {
    std::string scene = kSoundScene;
    scene.replace(scene.find("\"allAudioSources\""), 0, "\"isDealyMusic\": true, ");
    Build(scene);
    runner.Advance(2);
    Manager().MusicOnOff();
    // 12 s after the start the delay is long over, so a start left pending would be heard by now.
    runner.Advance(10);
    EXPECT_FALSE(Source("/Music").isPlaying());
}

// No frame is stepped here: without a delay, the switch has to act on the source before MusicOnOff
// returns.
TEST_F(SoundManagerTest, MusicSwitchedOffAndOnWithoutDelayPlaysAgainAtOnce) {
    Build(kSoundScene);
    Manager().MusicOnOff();
    EXPECT_FALSE(Source("/Music").isPlaying());
    Manager().MusicOnOff();
    EXPECT_TRUE(Source("/Music").isPlaying());
}

TEST_F(SoundManagerTest, TheSettingsPicturesShowEachSwitch) {
    struct Case {
        const char* what;
        int sounds, vibrations, music;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"all on", 0, 0, 0, {"SoundOn", "VibrationOn", "MusicOn"}},
        {"all off", 1, 1, 1, {"SoundOff", "VibrationOff", "MusicOff"}},
        {"sound off only", 1, 0, 0, {"SoundOff", "VibrationOn", "MusicOn"}},
        {"music off only", 0, 0, 1, {"SoundOn", "VibrationOn", "MusicOff"}},
    };
    // shown is collected in this order and compared as a list, so the expected names in the cases
    // must follow it too.
    const char* images[] = {"SoundOn",      "SoundOff", "VibrationOn",
                            "VibrationOff", "MusicOn",  "MusicOff"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings have to be stored before the scene is built, since the pictures are checked
        // without touching a switch.
        Prefs::SetInt("sounds", c.sounds);
        Prefs::SetInt("vibrations", c.vibrations);
        Prefs::SetInt("music", c.music);
        Rebuild(kSoundScene);
        std::vector<std::string> shown;
        for (const char* image : images)
            if (Shown(image)) shown.push_back(image);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(SoundManagerTest, EachSwitchTogglesItsKeyAndItsPicture) {
    Build(kSoundScene);
    Manager().SoundOnOff();
    Manager().VibrateOnOff();
    EXPECT_EQ(Prefs::GetInt("sounds"), 1);
    EXPECT_EQ(Prefs::GetInt("vibrations"), 1);
    EXPECT_TRUE(Shown("SoundOff"));
    EXPECT_FALSE(Shown("SoundOn"));
    EXPECT_TRUE(Shown("VibrationOff"));
    // With sounds off, a click must leave the pool silent; after switching back on, the same call
    // plays on the first source.
    Manager().UIClickSound();
    EXPECT_TRUE(PlayingEffects().empty());
    Manager().SoundOnOff();
    EXPECT_EQ(Prefs::GetInt("sounds"), 0);
    EXPECT_TRUE(Shown("SoundOn"));
    Manager().UIClickSound();
    EXPECT_EQ(PlayingEffects(), std::vector<std::string>{"Fx1"});
}

TEST_F(SoundManagerTest, OpenLinkHandsTheAddressToTheDevice) {
    Build(kSoundScene);
    Manager().OpenLink("https://example.com/privacy");
    // The headless device records the address it is given, so the test can check that it arrives
    // unchanged.
    EXPECT_EQ(runner.device().openedAddresses(),
              std::vector<std::string>{"https://example.com/privacy"});
}

}  // namespace
}  // namespace ts
