/*
 * Runs whole bakes from a clip list into a temporary directory and inspects the audio files and
 * index.json that come out. The fixture keeps one directory per test, so successive bakes in a
 * test write over the same output, which is how stale clips and stale indexes are checked. The
 * voice cases run the real espeak-ng program.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tests/support/temp_dir.h"
#include "tools/sound_bake/espeak_voice.h"
#include "tools/sound_bake/sound_bake.h"
#include "tools/sound_bake/synth.h"

namespace ts::bake {
namespace {

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// Returns the message instead of letting the exception through, so a test can check several
// failures in turn. A bake that succeeds gives "no error", which none of the expected fragments
// match.
std::string BakeError(const SoundBakeOptions& options) {
    try {
        BakeSounds(options);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

class SoundBakeTest : public testing::Test {
  protected:
    // Writes the list to the same clips.json each time, so a second call replaces the first list
    // while the output directory stays the same.
    SoundBakeOptions Options(const std::string& list) {
        SoundBakeOptions o;
        o.clipList = dir_.Write("clips.json", list);
        o.outDir = dir_.path() / "out";
        o.espeak = TENSTEPS_ESPEAK;
        return o;
    }
    std::filesystem::path Audio() const { return dir_.path() / "out" / "audio"; }

    TempDir dir_;
};

TEST_F(SoundBakeTest, WritesEveryClipAndAnIndexWithExactNames) {
    const auto options = Options(R"([
        {"name": "Pick", "preset": "pickup"},
        {"name": "Intro Level 1", "voice": "Tie everything together!"},
        {"name": "مرحبا \"friend\"", "preset": "pop", "variant": 2}
    ])");
    const auto baked = BakeSounds(options);
    ASSERT_EQ(baked.size(), 3u);

    const auto index = ReadJson(Audio() / "index.json");
    ASSERT_TRUE(index.is_array());
    ASSERT_EQ(index.size(), 3u);
    EXPECT_EQ(index[0]["name"], "Pick");
    EXPECT_EQ(index[1]["name"], "Intro Level 1");
    EXPECT_EQ(index[2]["name"], "مرحبا \"friend\"");
    for (const auto& entry : index) {
        // The "file" values are relative to the audio directory, where the index itself lies.
        const PcmSound wav = ReadWavFile(Audio() / entry["file"].get<std::string>());
        EXPECT_EQ(wav.sampleRate, kSampleRate);
        // The duration is checked against the samples actually written, to within a millisecond,
        // as the index may hold a rounded value.
        EXPECT_NEAR(entry["duration"].get<double>(), wav.Duration(), 1e-3) << entry["name"];
    }
    // The spoken line is a real second or more of speech, levelled like the effects.
    EXPECT_GT(index[1]["duration"].get<double>(), 1.0);
}

TEST_F(SoundBakeTest, DropsClipsNoLongerListed) {
    BakeSounds(Options(R"([{"name": "Old", "preset": "tap"}, {"name": "Kept", "preset": "tap"}])"));
    BakeSounds(Options(R"([{"name": "Kept", "preset": "tap"}])"));
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(Audio())) {
        files.push_back(e.path().filename().string());
    }
    // Directory iteration has no defined order. Sorted, "index.json" comes before "kept-", which
    // the checks below rely on.
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], "index.json");
    EXPECT_TRUE(files[1].starts_with("kept-")) << files[1];
}

TEST_F(SoundBakeTest, FailuresNameTheEntryAndLeaveNoIndex) {
    // A successful bake first, so that there is an index to remove. Without it, the later check
    // that none exists would prove nothing.
    BakeSounds(Options(R"([{"name": "Tap", "preset": "tap"}])"));
    ASSERT_TRUE(std::filesystem::exists(Audio() / "index.json"));

    auto badVoice =
        Options(R"([{"name": "Hello", "voice": "hello", "speaker": "zz-nonexistent"}])");
    const std::string voiceError = BakeError(badVoice);
    EXPECT_NE(voiceError.find("\"Hello\": espeak-ng failed"), std::string::npos) << voiceError;
    // This wording comes from the program's own output, so the error has to pass on what espeak-ng
    // printed and not just that it failed.
    EXPECT_NE(voiceError.find("voice does not exist"), std::string::npos) << voiceError;
    // The index of the earlier bake must be gone, so that a failed run cannot be mistaken for a
    // finished one.
    EXPECT_FALSE(std::filesystem::exists(Audio() / "index.json"));

    auto noProgram = Options(R"([{"name": "Hello", "voice": "hello"}])");
    // The list is valid; only the program path is wrong, which gives "cannot run" instead of
    // "failed".
    noProgram.espeak = dir_.path() / "missing" / "espeak-ng";
    const std::string programError = BakeError(noProgram);
    EXPECT_NE(programError.find("\"Hello\": cannot run"), std::string::npos) << programError;

    const std::string presetError = BakeError(Options(R"([{"name": "Zap", "preset": "zapp"}])"));
    EXPECT_NE(presetError.find("entry 1 \"Zap\": unknown preset \"zapp\""), std::string::npos)
        << presetError;
}

TEST(SpeakLine, TextIsNeverTakenForOptions) {
    TempDir dir;
    // Were the text parsed as options, "-w" would redirect the output and nothing would come back.
    const auto samples = SpeakLine(TENSTEPS_ESPEAK, {.text = "-w /dev/null --help"}, dir.path());
    // More than half a second of sound means the line was really spoken.
    EXPECT_GT(samples.size(), static_cast<std::size_t>(kSampleRate / 2));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "temporary files left behind";
}

}  // namespace
}  // namespace ts::bake
