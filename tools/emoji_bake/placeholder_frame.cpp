#include "tools/emoji_bake/placeholder_frame.h"

#include <algorithm>

namespace ts::bake {
namespace {

constexpr int kOpaqueAlpha = 128;
constexpr int kMinDashes = 6;

// One row (or column) of the picture, walked pixel by pixel.
struct Line {
    const RgbaImage& image;
    bool isRow;
    int index;

    int length() const { return isRow ? image.width : image.height; }
    bool Opaque(int i) const {
        const std::uint8_t* p = isRow ? image.Pixel(i, index) : image.Pixel(index, i);
        return p[3] >= kOpaqueAlpha;
    }
    bool AnyOpaque() const {
        for (int i = 0; i < length(); ++i)
            if (Opaque(i)) return true;
        return false;
    }
    int Stretches() const {
        int count = 0;
        bool inside = false;
        for (int i = 0; i < length(); ++i) {
            const bool opaque = Opaque(i);
            if (opaque && !inside) ++count;
            inside = opaque;
        }
        return count;
    }
};

// The stretches of opaque pixels on the outermost opaque line met walking in from one side;
// 0 when the picture is clear.
int StretchesFromSide(const RgbaImage& image, bool rows, bool fromEnd) {
    const int lines = rows ? image.height : image.width;
    for (int step = 0; step < lines; ++step) {
        const Line line{image, rows, fromEnd ? lines - 1 - step : step};
        if (line.AnyOpaque()) return line.Stretches();
    }
    return 0;
}

}  // namespace

bool HasDashedFrame(const RgbaImage& image) {
    const int fewest =
        std::min({StretchesFromSide(image, true, false), StretchesFromSide(image, true, true),
                  StretchesFromSide(image, false, false), StretchesFromSide(image, false, true)});
    return fewest >= kMinDashes;
}

}  // namespace ts::bake
