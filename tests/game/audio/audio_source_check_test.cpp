/*
 * Checks how AudioSourceCheck sets the volume of the audio source on its own object. The source
 * starts at volume 0.5 and the check's maximum is 0.8, so a reading of 0.8 or 0 shows that the
 * check has acted. The tests change the "music" setting, where 0 means on and 1 off, move the time
 * forward and read the volume again.
 */
#include <string>

#include "audio_scene.h"
#include "game/audio/audio_source_check.h"

namespace ts {
namespace {

class AudioSourceCheckTest : public AudioScene {
  protected:
    // A looping music source with the check, `fields` added to the check's scene data.
    void BuildMusic(const std::string& fields) {
        // fields is pasted directly after the 0.8, so it must be empty or begin with a comma.
        Build(R"({"name": "Radio", "audio": {"clip": "Test Theme", "loop": true,
                  "playOnActivate": true, "volume": 0.5},
                  "scripts": [{"type": "AudioSourceCheck", "maxVolume": 0.8)" +
              fields + "}]}");
    }
    float Volume() { return Source("/Radio").volume; }
};

TEST_F(AudioSourceCheckTest, WithoutASourceItDoesNothing) {
    Build(R"({"name": "Silent", "scripts": [{"type": "AudioSourceCheck", "isAfter30Seconds": true,
              "afterSsomeTime": true, "time": 1}]})");
    // 40 s is longer than either of the waits configured above, and no sequence may have been left
    // running for them.
    runner.Advance(40);
    EXPECT_EQ(runner.engine().runningSequenceCount(), 0u);
}

TEST_F(AudioSourceCheckTest, ActivationSetsTheVolumeByTheRule) {
    struct Case {
        const char* what;
        int music;
        std::string fields;
        float atStart, after2s;
    };
    const Case cases[] = {
        {"plain", 0, "", 0.8f, 0.8f},
        {"music off", 1, "", 0, 0},
        {"after some time", 0, R"(, "afterSsomeTime": true, "time": 1.5)", 0, 0.8f},
        {"after some time, music off", 1, R"(, "afterSsomeTime": true, "time": 1.5)", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::SetInt("music", c.music);
        // BuildMusic only adds objects, so the last case's Radio has to be removed first, or two
        // would share the path. The setting is already in place when the new one activates.
        Rebuild("");
        BuildMusic(c.fields);
        EXPECT_FLOAT_EQ(Volume(), c.atStart);
        runner.Advance(2);
        EXPECT_FLOAT_EQ(Volume(), c.after2s);
    }
}

TEST_F(AudioSourceCheckTest, BurstsPlayThreeSecondsInEveryThirtyThree) {
    BuildMusic(R"(, "isAfter30Seconds": true)");
    struct Check {
        double at;
        float volume;
    };
    // Sound runs from 0 to 3 s, silence to 33, sound to 36, silence to 66, then sound again. The
    // checks sit 0.1 s to either side of these edges.
    const Check checks[] = {{2.9, 0.8f},  {3.1, 0},  {32.9, 0},   {33.1, 0.8f},
                            {35.9, 0.8f}, {36.1, 0}, {66.1, 0.8f}};
    double now = 0;
    for (const Check& c : checks) {
        // Advance takes a duration, so each step is the difference to the last check, such as 3.1
        // - 2.9 = 0.2 s.
        runner.Advance(c.at - now);
        now = c.at;
        EXPECT_FLOAT_EQ(Volume(), c.volume) << "at " << c.at << " s";
    }
}

TEST_F(AudioSourceCheckTest, SwitchingMusicOffSilencesAndOnRestartsTheRule) {
    BuildMusic(R"(, "afterSsomeTime": true, "time": 1)");
    runner.Advance(0.5);
    Prefs::SetInt("music", 1);
    runner.Advance(2);  // the pending start must not bring the music back
    EXPECT_FLOAT_EQ(Volume(), 0);
    Prefs::SetInt("music", 0);
    // The 1 s wait starts over when music comes back: still silent 0.5 s later, audible at 1.5 s.
    runner.Advance(0.5);
    EXPECT_FLOAT_EQ(Volume(), 0);
    runner.Advance(1);
    EXPECT_FLOAT_EQ(Volume(), 0.8f);
}

TEST_F(AudioSourceCheckTest, EveryActivationRunsTheRuleAgain) {
    BuildMusic("");
    Prefs::SetInt("music", 1);
    Object("/Radio").SetActive(false);
    Object("/Radio").SetActive(true);
    // No frame is stepped after the reactivation, so the volume must already be right when
    // SetActive returns.
    EXPECT_FLOAT_EQ(Volume(), 0);
}

}  // namespace
}  // namespace ts
