/*
 * Drives the SDL audio output and looks at SDL_mixer's channels to see the effect. Voices are
 * started under ids the test picks, and later volume changes and stops name the same id. The sound
 * is a WAV file written into a temporary directory for each test.
 */
#include "platform/sdl/sdl_audio_out.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/log/log.h"
#include "tests/support/temp_dir.h"

namespace ts {
namespace {

// A mono 16-bit WAV of `seconds` of a quiet tone.
void WriteWav(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 44100;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes in the machine's own order, which matches WAV on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out the first 8 bytes: 10 seconds are 441000 samples or 882000 bytes,
    // so 882036 is written.
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    // A format block of 16 bytes follows: PCM, one channel, the sample rate, bytes per second,
    // bytes per sample and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    // A ramp from 0 to 1980 in steps of 20 that starts over every 100 samples, 441 times a second.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 100) * 20));
}

// The dummy audio driver: a real mixer that needs no sound card.
class SdlAudioOutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL picks its driver when the audio subsystem starts, so the variable has to be set
        // first.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        out = std::make_unique<SdlAudioOut>();
        ASSERT_TRUE(out->open());
        // Long enough never to end while a test looks at it.
        WriteWav(dir / "tone.wav", 10);
    }
    void TearDown() override {
        // The output must go before the audio subsystem it plays through is shut down.
        out.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    AudioClipPtr Clip(const std::string& name, const std::filesystem::path& file) {
        return std::make_shared<const AudioClip>(AudioClip{name, 10, {}, 44100, file});
    }
    // The volume of the one channel that plays, or -1.
    static int PlayingVolume() {
        int volume = -1;
        // Passing -1 only asks, both for the channel count and for the volume. With several
        // channels playing the last one wins, so tests call this while one voice plays.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
            if (Mix_Playing(channel)) volume = Mix_Volume(channel, -1);
        return volume;
    }

    TempDir dir;
    std::unique_ptr<SdlAudioOut> out;
};

TEST_F(SdlAudioOutTest, PlaysChangesAndStopsVoices) {
    AudioClipPtr tone = Clip("Tone", dir / "tone.wav");
    out->Start(1, tone, 0.5f, false);
    EXPECT_EQ(out->playingCount(), 1);
    // SDL_mixer's full volume is 128, so 0.5 gives 64 and the later 0.25 gives 32.
    EXPECT_EQ(PlayingVolume(), MIX_MAX_VOLUME / 2);
    out->SetVolume(1, 0.25f);
    EXPECT_EQ(PlayingVolume(), MIX_MAX_VOLUME / 4);
    out->Start(2, tone, 1, true);
    EXPECT_EQ(out->playingCount(), 2);
    out->Stop(1);
    EXPECT_EQ(out->playingCount(), 1);
    EXPECT_EQ(PlayingVolume(), MIX_MAX_VOLUME);
    // Stopping a voice that is already gone must change nothing.
    out->Stop(1);
    out->Stop(2);
    EXPECT_EQ(out->playingCount(), 0);
}

TEST_F(SdlAudioOutTest, FindsRoomForManyVoicesAtOnce) {
    AudioClipPtr tone = Clip("Tone", dir / "tone.wav");
    // SDL_mixer opens with 8 channels by default, so 40 voices need more to be allocated.
    for (VoiceId voice = 1; voice <= 40; ++voice) out->Start(voice, tone, 1, false);
    EXPECT_EQ(out->playingCount(), 40);
}

TEST_F(SdlAudioOutTest, AClipWithoutSoundStaysSilentWithOneWarning) {
    LogCapture log;
    AudioClipPtr missing = Clip("Gone", dir / "gone.wav");
    AudioClipPtr fileless = Clip("Silent", "");
    for (VoiceId voice = 1; voice <= 2; ++voice) {
        out->Start(voice, missing, 1, false);
        // Adding 10 keeps the ids apart: 11 and 12 beside 1 and 2.
        out->Start(voice + 10, fileless, 1, false);
    }
    EXPECT_EQ(out->playingCount(), 0);
    // Four starts give two warnings, one for each clip and not for each try.
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains("\"Gone\" cannot be played", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("\"Silent\" has no sound file", LogLevel::Warning));
}

}  // namespace
}  // namespace ts
