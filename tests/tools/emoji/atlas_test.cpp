/*
 * Checks that the packer returns each size unscaled at its own index, inside the sheet and clear
 * of the others by the padding.
 */
#include <gtest/gtest.h>

#include "tools/emoji_bake/atlas.h"

namespace ts::bake {
namespace {

// Rectangles closer than `gap` count as overlapping too. With gap 2, one at x 2 and 20 wide
// reaches to 24: a neighbour in the same rows overlaps it at x 23 but not at x 24.
bool Overlap(const AtlasRect& a, const AtlasRect& b, int gap) {
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap &&
           b.y < a.y + a.h + gap;
}

TEST(Atlas, PacksWithoutOverlapInsideTheSheet) {
    const std::vector<std::vector<AtlasSize>> cases = {
        {{136, 128}},
        std::vector<AtlasSize>(40, {136, 128}),
        {{136, 128}, {20, 300}, {64, 64}, {136, 128}, {1, 1}, {200, 10}},
    };
    constexpr int kPadding = 2;
    for (const auto& sizes : cases) {
        const AtlasLayout layout = PackAtlas(sizes, kPadding);
        ASSERT_EQ(layout.rects.size(), sizes.size());
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const AtlasRect& r = layout.rects[i];
            EXPECT_EQ(r.w, sizes[i].w);
            EXPECT_EQ(r.h, sizes[i].h);
            EXPECT_GE(r.x, kPadding);
            EXPECT_GE(r.y, kPadding);
            EXPECT_LE(r.x + r.w + kPadding, layout.width);
            EXPECT_LE(r.y + r.h + kPadding, layout.height);
            // Looks only at earlier rectangles, so each pair is compared once.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(Overlap(r, layout.rects[j], kPadding)) << i << " and " << j;
            }
        }
        // Roughly square, not one long strip.
        EXPECT_LT(std::max(layout.width, layout.height),
                  3 * std::min(layout.width, layout.height) + 400);
    }
}

TEST(Atlas, NothingToPackIsAnEmptySheet) {
    const AtlasLayout layout = PackAtlas({}, 2);
    EXPECT_TRUE(layout.rects.empty());
    // Padding alone takes no room: the width is 0, not 4.
    EXPECT_EQ(layout.width, 0);
}

}  // namespace
}  // namespace ts::bake
