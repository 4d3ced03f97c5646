#pragma once

#include <cstdlib>
#include <string>

#include "platform/sdl/rgba_picture.h"

namespace ts {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline bool Near(const RgbaPicture::Pixel& p, Rgb want, int tolerance) {
    return std::abs(p[0] - want.r) <= tolerance && std::abs(p[1] - want.g) <= tolerance &&
           std::abs(p[2] - want.b) <= tolerance;
}

// The pixels of a box that differ clearly from the background: how many, and the columns
// of the leftmost and rightmost.
struct Ink {
    int count = 0;
    int minX = 1 << 30;
    int maxX = -1;
};

inline Ink InkIn(const RgbaPicture& picture, int x0, int y0, int x1, int y1, Rgb background) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!Near(picture.At(x, y), background, 60)) {
                ++ink.count;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
            }
    return ink;
}

inline std::string Describe(const RgbaPicture::Pixel& p) {
    return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) +
           ")";
}

}  // namespace ts
