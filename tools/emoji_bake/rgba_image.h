#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ts::bake {

// Row-major 8-bit RGBA with straight (not premultiplied) alpha, as PNG stores it.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    std::uint8_t* Pixel(int x, int y) {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    const std::uint8_t* Pixel(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

// Throws std::runtime_error when the file cannot be written.
void WritePng(const std::filesystem::path& path, const RgbaImage& image);

}  // namespace ts::bake
