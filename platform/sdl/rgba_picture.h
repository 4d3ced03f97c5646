#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace ts {

// A picture in memory: straight (not premultiplied) RGBA, 8 bits a channel, rows top-down.
struct RgbaPicture {
    using Pixel = std::array<std::uint8_t, 4>;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    RgbaPicture() = default;
    RgbaPicture(int w, int h)
        : width(w), height(h), bytes(static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {}

    // A frame read back from a renderer is opaque however the blending left its alpha.
    void MakeOpaque() {
        for (size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 255;
    }

    Pixel At(int x, int y) const {
        const std::uint8_t* p = &bytes[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace ts
