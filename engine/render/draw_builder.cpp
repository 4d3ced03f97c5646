/*
 * Appends draw items stamped with the current object's hierarchy position, and picks the masks
 * that apply to a sprite by its sorting order.
 */
#include "engine/render/draw_builder.h"

namespace ts {

DrawItem& DrawBuilder::Add(DrawKind kind, const Component& source, int sortingOrder) {
    DrawItem& item = out_.emplace_back();
    item.kind = kind;
    item.source = &source;
    item.sortingOrder = sortingOrder;
    item.hierarchyIndex = hierarchyIndex_;
    return item;
}

bool DrawBuilder::MasksFor(int sortingOrder, SpriteMaskInteraction interaction,
                           std::vector<Rect>& rects) const {
    rects.clear();
    if (interaction == SpriteMaskInteraction::None) return true;
    for (const MaskArea& mask : masks_)
        if (sortingOrder >= mask.backOrder && sortingOrder <= mask.frontOrder)
            rects.push_back(mask.rect);
    // With no mask in range, a sprite shown outside masks is drawn whole and one shown inside them
    // not at all.
    return interaction == SpriteMaskInteraction::VisibleOutsideMask || !rects.empty();
}

}  // namespace ts
