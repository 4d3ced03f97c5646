/*
 * Works out which screen pixels an item may touch, as boxes that never overlap. VisibleRegion
 * first narrows the target to the clip, then either cuts the masks out of that box or gathers the
 * parts that lie inside them. Both ways rest on Subtract, which splits a box around a hole.
 */
#include "platform/sdl/clip_region.h"

#include <algorithm>

namespace ts {

PixelBox Intersect(PixelBox a, PixelBox b) {
    PixelBox r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
               std::min(a.y1, b.y1)};
    return r.empty() ? PixelBox{} : r;
}

std::vector<PixelBox> Subtract(PixelBox from, PixelBox cut) {
    if (from.empty()) return {};
    PixelBox overlap = Intersect(from, cut);
    if (overlap.empty()) return {from};
    std::vector<PixelBox> left;
    auto keep = [&](PixelBox b) {
        if (!b.empty()) left.push_back(b);
    };
    // Full-width strips above and below the overlap, then what is left and right of it: taking
    // {2,2,4,4} from {0,0,10,10} gives {0,0,10,2}, {0,4,10,10}, {0,2,2,4} and {4,2,10,4}.
    keep({from.x0, from.y0, from.x1, overlap.y0});
    keep({from.x0, overlap.y1, from.x1, from.y1});
    keep({from.x0, overlap.y0, overlap.x0, overlap.y1});
    keep({overlap.x1, overlap.y0, from.x1, overlap.y1});
    return left;
}

namespace {

std::vector<PixelBox> SubtractAll(std::vector<PixelBox> pieces, PixelBox cut) {
    std::vector<PixelBox> out;
    for (const PixelBox& piece : pieces)
        for (const PixelBox& rest : Subtract(piece, cut)) out.push_back(rest);
    return out;
}

}  // namespace

std::vector<PixelBox> VisibleRegion(PixelBox target, const std::optional<PixelBox>& clip,
                                    SpriteMaskInteraction interaction,
                                    const std::vector<PixelBox>& masks) {
    PixelBox start = clip ? Intersect(target, *clip) : target;
    if (start.empty()) return {};
    if (interaction == SpriteMaskInteraction::None) return {start};
    if (interaction == SpriteMaskInteraction::VisibleOutsideMask) {
        std::vector<PixelBox> pieces{start};
        for (const PixelBox& mask : masks) pieces = SubtractAll(std::move(pieces), mask);
        return pieces;
    }
    // Inside: each mask adds what the masks before it did not already cover.
    std::vector<PixelBox> pieces;
    for (size_t i = 0; i < masks.size(); ++i) {
        std::vector<PixelBox> fresh{Intersect(start, masks[i])};
        if (fresh.front().empty()) continue;
        // Without this cut, a translucent item would be blended twice where two masks overlap.
        for (size_t j = 0; j < i; ++j) fresh = SubtractAll(std::move(fresh), masks[j]);
        pieces.insert(pieces.end(), fresh.begin(), fresh.end());
    }
    return pieces;
}

}  // namespace ts
