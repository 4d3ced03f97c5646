#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ts::bake {

// Samples in [-1, 1] at one rate; the game's clips are mono.
struct PcmSound {
    int sampleRate = 44100;
    std::vector<float> samples;

    double Duration() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// 16-bit mono PCM in a RIFF/WAVE container; samples beyond [-1, 1] are clamped.
std::vector<std::uint8_t> EncodeWav(const PcmSound& sound);

// Reads 8-, 16- or 32-bit integer PCM of any channel count, mixed down to mono.
// Throws std::runtime_error on anything it cannot read.
PcmSound DecodeWav(const std::vector<std::uint8_t>& bytes);

void WriteWavFile(const std::filesystem::path& path, const PcmSound& sound);
PcmSound ReadWavFile(const std::filesystem::path& path);

}  // namespace ts::bake
