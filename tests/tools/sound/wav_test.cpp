/*
 * Checks the WAV encoder and decoder against the byte layout of the format. The header is read
 * back at fixed offsets with small little-endian helpers, and files for the decoder are made by
 * patching bytes of an encoded one. The offsets hold for the plain 44-byte header that EncodeWav
 * writes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "tests/support/temp_dir.h"
#include "tools/sound_bake/wav.h"

namespace ts::bake {
namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The top byte is made unsigned before the shift, because as an int a value of 128 or more
    // would be moved into the sign bit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                       b.begin() + static_cast<std::ptrdiff_t>(at) + 4);
}

TEST(Wav, HeaderDescribes16BitMonoAt44100) {
    const PcmSound sound{44100, {0.0f, 0.5f, -0.5f}};
    const auto bytes = EncodeWav(sound);
    // A 44-byte header and three samples of two bytes.
    ASSERT_EQ(bytes.size(), 44u + 6u);
    EXPECT_EQ(Tag(bytes, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 50 - 8 = 42.
    EXPECT_EQ(U32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(Tag(bytes, 8), "WAVE");
    EXPECT_EQ(Tag(bytes, 12), "fmt ");
    EXPECT_EQ(U32(bytes, 16), 16u);
    EXPECT_EQ(U16(bytes, 20), 1u);      // integer PCM
    EXPECT_EQ(U16(bytes, 22), 1u);      // channels
    EXPECT_EQ(U32(bytes, 24), 44100u);  // sample rate
    EXPECT_EQ(U32(bytes, 28), 88200u);  // byte rate
    EXPECT_EQ(U16(bytes, 32), 2u);      // block align
    EXPECT_EQ(U16(bytes, 34), 16u);     // bits
    EXPECT_EQ(Tag(bytes, 36), "data");
    EXPECT_EQ(U32(bytes, 40), 6u);
    // The second sample starts at 44 + 2 = 46, and 0.5 * 32767 = 16383.5 rounds up to 16384.
    EXPECT_EQ(static_cast<std::int16_t>(U16(bytes, 46)), 16384);  // 0.5 rounded
}

TEST(Wav, OutOfRangeSamplesClampInsteadOfWrapping) {
    const auto bytes = EncodeWav({44100, {1.7f, -3.0f}});
    EXPECT_EQ(static_cast<std::int16_t>(U16(bytes, 44)), 32767);
    // The lower limit is -32767, not -32768, so both directions clamp to the same magnitude.
    EXPECT_EQ(static_cast<std::int16_t>(U16(bytes, 46)), -32767);
}

TEST(Wav, FileRoundTripKeepsRateAndSamples) {
    TempDir dir;
    const PcmSound sound{22050, {0.0f, 0.25f, -0.75f, 0.999f}};
    WriteWavFile(dir.path() / "a.wav", sound);
    const PcmSound back = ReadWavFile(dir.path() / "a.wav");
    EXPECT_EQ(back.sampleRate, 22050);
    ASSERT_EQ(back.samples.size(), sound.samples.size());
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        // Samples are rounded to 16 bits on the way out, so they come back within two steps, not
        // exactly.
        EXPECT_NEAR(back.samples[i], sound.samples[i], 2.0f / 32767);
    }
    EXPECT_DOUBLE_EQ(back.Duration(), 4.0 / 22050);
}

TEST(Wav, DecodesStereoAsMonoAndSkipsUnknownChunks) {
    auto bytes = EncodeWav({8000, {}});
    // Rewrite the format as 2 channels, then add a LIST chunk and two stereo frames.
    bytes[22] = 2;
    // Two channels of two bytes make a frame of four.
    bytes[32] = 4;
    const std::uint8_t list[] = {'L', 'I', 'S', 'T', 2, 0, 0, 0, 'x', 'y'};
    // Inserted at 36, between the format and data chunks. The chunk is 10 bytes long, so the data
    // size moves from offset 40 to 50, and the patch below must come after this insertion.
    bytes.insert(bytes.begin() + 36, std::begin(list), std::end(list));
    // Little-endian pairs: 16384 and 0, then -16384 twice. Divided by 32768 and averaged over the
    // channels, they give (0.5 + 0) / 2 = 0.25 and -0.5.
    const std::uint8_t frames[] = {0x00, 0x40, 0x00, 0x00, 0x00, 0xC0, 0x00, 0xC0};
    bytes[50] = 8;  // data size
    bytes.insert(bytes.end(), std::begin(frames), std::end(frames));
    const PcmSound sound = DecodeWav(bytes);
    ASSERT_EQ(sound.samples.size(), 2u);
    EXPECT_FLOAT_EQ(sound.samples[0], 0.25f);
    EXPECT_FLOAT_EQ(sound.samples[1], -0.5f);
}

TEST(Wav, RejectsWhatItCannotRead) {
    // The patched cases below start from this valid file and change one field, so that field is
    // the reason for the refusal.
    const auto good = EncodeWav({44100, {0.1f}});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    auto floatFormat = good;
    // Offset 20 holds the format code, where 1 is integer PCM and 3 is floating point.
    floatFormat[20] = 3;
    auto noData = good;
    std::memcpy(&noData[36], "junk", 4);
    auto dataFirst = good;
    // Offset 12 is the tag of the format chunk. Renamed, it is met as a data chunk before any
    // format has been read.
    std::memcpy(&dataFirst[12], "data", 4);
    const Case cases[] = {
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"empty", {}},
        {"float samples", floatFormat},
        {"no data chunk", noData},
        {"data before fmt", dataFirst},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(DecodeWav(c.bytes), std::runtime_error) << c.what;
    }
}

}  // namespace
}  // namespace ts::bake
