/*
 * Plays sounds on a source inside a headless runner and checks which events reach the audio
 * output. A test changes the source, steps frames, then compares the events as short text lines.
 * Reading them also clears them, so each comparison covers just what came since the last one.
 * Changes reach the output when a frame is stepped, not when the source is touched.
 */
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "platform/headless/headless_runner.h"

namespace ts {
namespace {

using Kind = AudioOutEvent::Kind;

AudioClipPtr Clip(const char* name, double seconds) {
    return std::make_shared<const AudioClip>(AudioClip{.name = name, .duration = seconds});
}

class HeadlessAudioTest : public ::testing::Test {
  protected:
    AudioSource& MakeSource() {
        SceneObject& o = runner.engine().CreateObject("Speaker");
        return o.AddComponent<AudioSource>();
    }
    // Kind, clip and volume of every event since the last call.
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        for (const AudioOutEvent& e : runner.audio().events()) {
            std::ostringstream line;
            line << (e.kind == Kind::Start       ? "start"
                     : e.kind == Kind::SetVolume ? "volume"
                                                 : "stop")
                 << ' ' << e.clip;
            // A stop carries no volume in its line, and a looping start ends in a word of its own,
            // as in "start Music 0.80 loop".
            if (e.kind != Kind::Stop) line << ' ' << std::fixed << std::setprecision(2) << e.volume;
            if (e.kind == Kind::Start && e.loop) line << " loop";
            out.push_back(line.str());
        }
        runner.audio().ClearEvents();
        return out;
    }
    using Lines = std::vector<std::string>;

    HeadlessRunner runner;
    // Half a second is 30 frames at 60 a second, which the test of endings counts on.
    AudioClipPtr creak = Clip("Door Creak", 0.5);
    AudioClipPtr music = Clip("Music", 30);
};

TEST_F(HeadlessAudioTest, DeviceHearsStartsAtTheEndOfTheFrameInPlayOrder) {
    AudioSource& source = MakeSource();
    source.clip = music;
    source.loop = true;
    source.volume = 0.8f;
    source.Play();
    source.PlayOneShot(creak, 0.5f);
    EXPECT_TRUE(Heard().empty());
    runner.StepFrames(1);
    // The one-shot's own scale multiplies the source's volume: 0.8 * 0.5 = 0.40.
    EXPECT_EQ(Heard(), (Lines{"start Music 0.80 loop", "start Door Creak 0.40"}));
    runner.StepFrames(1);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(HeadlessAudioTest, SourceVolumeActsLiveOnEverythingPlayingOnIt) {
    AudioSource& source = MakeSource();
    source.clip = music;
    source.Play();
    source.PlayOneShot(creak);
    source.PlayOneShot(creak, 0.5f);
    runner.StepFrames(1);
    // Throws away the three starts so that the next comparison sees volume changes alone.
    Heard();

    source.volume = 0.2f;
    runner.StepFrames(1);
    // The second creak keeps its scale of 0.5 under the new volume: 0.2 * 0.5 = 0.10.
    EXPECT_EQ(Heard(),
              (Lines{"volume Music 0.20", "volume Door Creak 0.20", "volume Door Creak 0.10"}));
    // A volume above 1 acts as 1, so the scaled creak comes out at 0.50 and not 3.50.
    source.volume = 7;
    runner.StepFrames(1);
    EXPECT_EQ(Heard(),
              (Lines{"volume Music 1.00", "volume Door Creak 1.00", "volume Door Creak 0.50"}));
}

TEST_F(HeadlessAudioTest, DeviceHearsEveryWayASoundEnds) {
    AudioSource& source = MakeSource();
    source.PlayOneShot(creak);
    // After 29 frames the creak has a frame left to play; the thirtieth reaches its 0.5 seconds
    // and brings the stop.
    runner.StepFrames(29);
    EXPECT_EQ(Heard(), (Lines{"start Door Creak 1.00"}));
    runner.StepFrames(1);
    EXPECT_EQ(Heard(), (Lines{"stop Door Creak"}));

    source.PlayOneShot(creak);
    source.Stop();
    runner.StepFrames(1);
    EXPECT_TRUE(Heard().empty()) << "a sound stopped in the frame it started is never heard";

    source.clip = music;
    source.Play();
    source.PlayOneShot(creak);
    runner.StepFrames(1);
    Heard();
    // Switching the object off ends the looped-or-not clip and the one-shot alike.
    source.object().SetActive(false);
    runner.StepFrames(1);
    EXPECT_EQ(Heard(), (Lines{"stop Music", "stop Door Creak"}));
    EXPECT_TRUE(runner.audio().playing().empty());
}

TEST_F(HeadlessAudioTest, NewDeviceTakesOverWhatIsStillPlaying) {
    AudioSource& source = MakeSource();
    source.clip = music;
    source.Play();
    runner.StepFrames(1);
    Heard();

    HeadlessAudioOut other;
    runner.engine().System<AudioSystem>().SetOut(&other);
    // The old output hears the stop at once, without a frame; the new one gets its start with the
    // next frame.
    EXPECT_EQ(Heard(), (Lines{"stop Music"}));
    runner.StepFrames(1);
    ASSERT_EQ(other.events().size(), 1u);
    EXPECT_EQ(other.events()[0].kind, Kind::Start);
    EXPECT_EQ(other.events()[0].clip, "Music");
    // The local output dies before the runner does, so the audio system must point back at the
    // runner's own first.
    runner.engine().System<AudioSystem>().SetOut(&runner.audio());
}

}  // namespace
}  // namespace ts
