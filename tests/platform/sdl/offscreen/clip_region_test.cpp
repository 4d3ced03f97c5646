/*
 * Checks the pixel-box arithmetic that decides where an item may draw. Subtracting one box from
 * another, or applying a viewport and sprite masks to the screen, gives a list of boxes. The tests
 * compare its total area with a figure worked out by hand, make sure that no two boxes overlap,
 * and probe the result by box or by single pixel.
 */
#include "platform/sdl/clip_region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ts {
namespace {

// Pixels in two boxes count twice, so the sum is the true covered area only when Overlapping is
// false.
long long Area(const std::vector<PixelBox>& boxes) {
    long long area = 0;
    for (const PixelBox& b : boxes) area += b.area();
    return area;
}

bool Overlapping(const std::vector<PixelBox>& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (!Intersect(boxes[i], boxes[j]).empty()) return true;
    return false;
}

// The right and bottom edges lie outside: a box from 0 to 10 covers pixels 0 to 9.
bool Covers(const std::vector<PixelBox>& boxes, int x, int y) {
    for (const PixelBox& b : boxes)
        if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1) return true;
    return false;
}

TEST(ClipRegion, SubtractLeavesTheRestInBoxesThatDoNotOverlap) {
    struct Case {
        std::string name;
        PixelBox from, cut;
        long long area;
    };
    // Areas are what is left of the first box: 100 - 9 = 91 for the hole, 100 - 25 = 75 for the
    // corner. The band reaches past both sides, so only 10 by 2 of it counts, leaving 80.
    const Case cases[] = {
        {"a hole in the middle", {0, 0, 10, 10}, {3, 3, 6, 6}, 91},
        {"a bite off a corner", {0, 0, 10, 10}, {5, 5, 20, 20}, 75},
        {"no overlap", {0, 0, 10, 10}, {20, 20, 30, 30}, 100},
        {"all of it", {2, 2, 4, 4}, {0, 0, 10, 10}, 0},
        {"a band across", {0, 0, 10, 10}, {-5, 4, 15, 6}, 80},
    };
    for (const Case& c : cases) {
        std::vector<PixelBox> rest = Subtract(c.from, c.cut);
        EXPECT_EQ(Area(rest), c.area) << c.name;
        EXPECT_FALSE(Overlapping(rest)) << c.name;
        for (const PixelBox& b : rest) {
            // Being clear of the cut and inside the first box, together with the right area and no
            // overlap, means the boxes are exactly the remainder.
            EXPECT_TRUE(Intersect(b, c.cut).empty()) << c.name;
            EXPECT_EQ(Intersect(b, c.from), b) << c.name;
        }
    }
}

TEST(ClipRegion, MasksAndViewportsNarrowWhereAnItemDraws) {
    using I = SpriteMaskInteraction;
    const PixelBox screen{0, 0, 100, 100};
    // 400 + 400 less the shared 10 by 10 gives 700.
    const std::vector<PixelBox> twoMasks{{10, 10, 30, 30}, {20, 20, 40, 40}};  // union 700
    struct Case {
        std::string name;
        std::optional<PixelBox> clip;
        I interaction;
        std::vector<PixelBox> masks;
        long long area;
        std::vector<std::pair<int, int>> shown, hidden;
    };
    // The viewport reaches past the screen, so 50 by 10 of it remains, 500. Outside the masks is
    // 10000 - 700 = 9300. In the last case the viewport ends at x = 25: the first mask gives 15 by
    // 20, and the second adds 5 by 10 below it, 350 in all.
    const Case cases[] = {
        {"no mask", std::nullopt, I::None, twoMasks, 10000, {{0, 0}, {99, 99}}, {}},
        {"a viewport",
         PixelBox{50, 50, 150, 60},
         I::None,
         {},
         500,
         {{55, 55}},
         {{45, 55}, {55, 65}}},
        {"inside two overlapping masks",
         std::nullopt,
         I::VisibleInsideMask,
         twoMasks,
         700,
         {{15, 15}, {25, 25}, {35, 35}},
         {{5, 5}, {35, 15}, {50, 50}}},
        {"inside no mask at all", std::nullopt, I::VisibleInsideMask, {}, 0, {}, {{5, 5}}},
        {"outside two overlapping masks",
         std::nullopt,
         I::VisibleOutsideMask,
         twoMasks,
         9300,
         {{5, 5}, {35, 15}, {99, 0}},
         {{15, 15}, {25, 25}, {35, 35}}},
        {"inside a mask, within a viewport",
         PixelBox{0, 0, 25, 100},
         I::VisibleInsideMask,
         twoMasks,
         15 * 20 + 5 * 10,
         {{24, 24}},
         {{26, 26}}},
    };
    for (const Case& c : cases) {
        std::vector<PixelBox> region = VisibleRegion(screen, c.clip, c.interaction, c.masks);
        EXPECT_EQ(Area(region), c.area) << c.name;
        EXPECT_FALSE(Overlapping(region)) << c.name;
        for (auto [x, y] : c.shown)
            EXPECT_TRUE(Covers(region, x, y)) << c.name << " " << x << "," << y;
        // The point 35,15 lies in the rectangle around both masks but in neither mask, so a region
        // built from that rectangle would fail here.
        for (auto [x, y] : c.hidden)
            EXPECT_FALSE(Covers(region, x, y)) << c.name << " " << x << "," << y;
    }
}

}  // namespace
}  // namespace ts
