/*
 * Places rectangles on horizontal shelves, tallest first, and reports each position under its
 * input index together with the sheet size the placement used.
 */
#include "tools/emoji_bake/atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ts::bake {

AtlasLayout PackAtlas(const std::vector<AtlasSize>& sizes, int padding) {
    AtlasLayout layout;
    layout.rects.resize(sizes.size());
    if (sizes.empty()) return layout;

    double area = 0;
    int widest = 0;
    for (const auto& s : sizes) {
        area += static_cast<double>(s.w + padding) * (s.h + padding);
        widest = std::max(widest, s.w);
    }
    // A shelf may run up to one picture past the square's side, so that rounding down
    // never leaves a tall, narrow sheet.
    const int sheetWidth = static_cast<int>(std::ceil(std::sqrt(area))) + widest + 2 * padding;

    // Indices are sorted instead of the sizes, so that rects can stay in input order.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].h > sizes[b].h; });

    int x = padding, y = padding, shelfHeight = 0;
    for (std::size_t i : order) {
        const AtlasSize& s = sizes[i];
        // A picture always fits on an empty shelf, because sheetWidth includes the widest one plus
        // padding on both sides.
        if (x + s.w + padding > sheetWidth) {
            x = padding;
            y += shelfHeight + padding;
            shelfHeight = 0;
        }
        layout.rects[i] = {x, y, s.w, s.h};
        x += s.w + padding;
        shelfHeight = std::max(shelfHeight, s.h);
        layout.width = std::max(layout.width, x);
    }
    layout.height = y + shelfHeight + padding;
    return layout;
}

}  // namespace ts::bake
