/*
 * Converts between sound samples and WAV files. Writing produces one fixed layout, 16-bit mono
 * PCM, while reading accepts 8, 16 or 32-bit integer PCM with one or more channels and mixes it
 * down to mono. The byte helpers build and read little-endian values by shifting, so the result
 * does not depend on the machine's byte order. The file functions wrap the in-memory ones and add
 * the path to errors.
 */
#include "tools/sound_bake/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ts::bake {
namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

// Does no bounds check of its own; the caller makes sure that four bytes exist at this position.
std::uint32_t GetU32(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8 |
           static_cast<std::uint32_t>(in[at + 2]) << 16 |
           static_cast<std::uint32_t>(in[at + 3]) << 24;
}

std::uint16_t GetU16(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::uint16_t>(in[at] | in[at + 1] << 8);
}

bool HasTag(const std::vector<std::uint8_t>& in, std::size_t at, std::string_view tag) {
    // The size check assumes a tag of four characters, as in all the calls here.
    return at + 4 <= in.size() && std::equal(tag.begin(), tag.end(), in.begin() + at);
}

float ReadSample(const std::uint8_t* p, int bits) {
    switch (bits) {
        case 8:
            // 8-bit WAV samples are unsigned with silence at 128, unlike the wider formats.
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            // The cast to a signed type restores the sign: bytes FF FF become -1, not 65535.
            return static_cast<std::int16_t>(p[0] | p[1] << 8) / 32768.0f;
        // DecodeWav lets only 8, 16 and 32 bits through, so this case handles 32.
        default: {
            auto v = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
            return static_cast<float>(v / 2147483648.0);
        }
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const PcmSound& sound) {
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    std::vector<std::uint8_t> out;
    // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the fmt chunk and 8 for the data
    // chunk's tag and size.
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field themselves, hence 44 - 8 = 36.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // integer PCM
    PutU16(out, 1);  // mono
    PutU32(out, rate);
    // Bytes per second, then bytes per frame and bits per sample. With one channel of 16 bits a
    // frame is 2 bytes.
    PutU32(out, rate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : sound.samples) {
        // Without the clamp a sample of 1.2 would scale to 39320, which does not fit in 16 bits
        // and would wrap to a negative value.
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        const auto v = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        PutU16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

PcmSound DecodeWav(const std::vector<std::uint8_t>& bytes) {
    if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        throw std::runtime_error("not a RIFF/WAVE file");
    }
    int channels = 0, bits = 0, rate = 0;
    std::size_t at = 12;
    // Walks the chunks after the 12-byte header. Eight bytes are needed for a tag and a size, and
    // chunks with other tags are skipped.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = GetU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // A streaming writer may leave the data size unset; the data then runs to the end.
        const std::size_t end = std::min<std::size_t>(bytes.size(), body + size);
        if (HasTag(bytes, at, "fmt ")) {
            // The fields read below lie in the first 16 bytes of the chunk; longer fmt chunks are
            // accepted and the rest is ignored.
            if (size < 16 || body + 16 > bytes.size()) throw std::runtime_error("short fmt chunk");
            if (GetU16(bytes, body) != 1) throw std::runtime_error("not integer PCM");
            channels = GetU16(bytes, body + 2);
            rate = static_cast<int>(GetU32(bytes, body + 4));
            bits = GetU16(bytes, body + 14);
            if (channels < 1 || rate <= 0 || (bits != 8 && bits != 16 && bits != 32)) {
                throw std::runtime_error("unsupported PCM layout");
            }
        } else if (HasTag(bytes, at, "data")) {
            // Zero channels means that no fmt chunk has been read yet, and without it the samples
            // cannot be interpreted.
            if (channels == 0) throw std::runtime_error("data chunk before fmt chunk");
            const std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
            PcmSound sound;
            sound.sampleRate = rate;
            sound.samples.reserve((end - body) / frameBytes);
            // An incomplete frame at the end is dropped.
            for (std::size_t f = body; f + frameBytes <= end; f += frameBytes) {
                float sum = 0;
                for (int c = 0; c < channels; ++c) {
                    sum += ReadSample(&bytes[f + static_cast<std::size_t>(c) * (bits / 8)], bits);
                }
                // Averaging keeps the mix within the range of one channel: 0.5 and -0.1 give 0.2.
                sound.samples.push_back(sum / channels);
            }
            return sound;
        }
        // Chunks are padded to an even length and the size does not count the padding, so a body
        // of 5 bytes advances by 6.
        at = body + size + (size & 1);
    }
    throw std::runtime_error("no data chunk");
}

void WriteWavFile(const std::filesystem::path& path, const PcmSound& sound) {
    const auto bytes = EncodeWav(sound);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

PcmSound ReadWavFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    try {
        return DecodeWav(bytes);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

}  // namespace ts::bake
