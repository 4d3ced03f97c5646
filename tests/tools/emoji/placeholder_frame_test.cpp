/*
 * Draws small pictures from per-pixel rules and checks that HasDashedFrame accepts a box only when
 * all four sides are dashed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tools/emoji_bake/placeholder_frame.h"

namespace ts::bake {
namespace {

// A 40 x 40 picture opaque wherever `opaque` says.
RgbaImage Picture(const std::function<bool(int x, int y)>& opaque) {
    RgbaImage image(40, 40);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (opaque(x, y)) image.Pixel(x, y)[3] = 255;
    return image;
}

// Three pixels on, then two off: 0, 1 and 2 are drawn, 3 and 4 are gaps, and 5 starts the next
// dash.
bool Dash(int along) {
    return along % 5 < 3;
}

TEST(PlaceholderFrame, OnlyADashedBoxOnEverySideIsAPlaceholder) {
    struct Case {
        const char* what;
        std::function<bool(int, int)> opaque;
        bool placeholder;
    };
    const Case cases[] = {
        {"a dashed box inset from the edge, something inside",
         [](int x, int y) {
             // The frame runs from 2 to 37 in a picture of 0 to 39, so it must be found without
             // touching the edge. The solid block inside, from 11 to 29, must not count against
             // it.
             const bool edgeRow = (y == 2 || y == 37) && x >= 2 && x <= 37;
             const bool edgeColumn = (x == 2 || x == 37) && y >= 2 && y <= 37;
             return (edgeRow && Dash(x)) || (edgeColumn && Dash(y)) ||
                    (x > 10 && x < 30 && y > 10 && y < 30);
         },
         true},
        {"a solid box", [](int x, int y) { return x == 0 || y == 0 || x == 39 || y == 39; }, false},
        {"a round picture",
         [](int x, int y) { return (x - 20) * (x - 20) + (y - 20) * (y - 20) < 300; }, false},
        {"dashes along the top and bottom only, solid sides",
         [](int x, int y) { return ((y == 0 || y == 39) && Dash(x)) || x == 0 || x == 39; }, false},
        {"nothing at all", [](int, int) { return false; }, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasDashedFrame(Picture(c.opaque)), c.placeholder) << c.what;
}

}  // namespace
}  // namespace ts::bake
