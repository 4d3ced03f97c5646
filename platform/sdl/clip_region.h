#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite_mask_interaction.h"

namespace ts {

// A rectangle of whole screen pixels, origin top-left: x0 <= x < x1, y0 <= y < y1.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : 1LL * (x1 - x0) * (y1 - y0); }
    bool operator==(const PixelBox&) const = default;
};

PixelBox Intersect(PixelBox a, PixelBox b);
// What is left of `from` once `cut` is taken out: up to four boxes that do not overlap.
std::vector<PixelBox> Subtract(PixelBox from, PixelBox cut);

// Where an item may draw, as boxes that do not overlap, so that drawing it once through each
// (as a clip rectangle) covers every visible pixel exactly once: the camera's `target`,
// narrowed to `clip` (a scroll view's viewport), and then to inside the union of the masks, or
// outside all of them, as the interaction asks.
std::vector<PixelBox> VisibleRegion(PixelBox target, const std::optional<PixelBox>& clip,
                                    SpriteMaskInteraction interaction,
                                    const std::vector<PixelBox>& masks);

}  // namespace ts
