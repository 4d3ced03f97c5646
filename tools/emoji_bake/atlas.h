#pragma once

#include <vector>

namespace ts::bake {

struct AtlasRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct AtlasSize {
    int w = 0, h = 0;
};

struct AtlasLayout {
    int width = 0, height = 0;
    std::vector<AtlasRect> rects;  // in the order of the input sizes
};

// Shelf packing into a roughly square sheet, tallest pictures first. `padding` transparent
// pixels separate neighbours (and the sheet's edge), so that filtering one picture never
// samples the next.
AtlasLayout PackAtlas(const std::vector<AtlasSize>& sizes, int padding);

}  // namespace ts::bake
