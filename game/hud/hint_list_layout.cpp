/*
 * Moves a cursor down the list's children each frame, placing each active line at it and then
 * setting the list's height from where it ends.
 */
#include "game/hud/hint_list_layout.h"

#include "engine/core/describe.h"
#include "engine/ui/rect_transform.h"

namespace ts {

void HintListLayout::OnUpdate() {
    Arrange();
}

void HintListLayout::Arrange() {
    auto* list = dynamic_cast<RectTransform*>(&transform());
    if (!list) return;
    float cursor = padding;
    for (Transform* child : list->children()) {
        auto* line = dynamic_cast<RectTransform*>(child);
        if (!line || !line->IsAlive() || !line->object().activeSelf()) continue;
        // Lines hang from the top: their pivot is at their top edge.
        line->anchoredPosition.y = -cursor - (1.0f - line->pivot.y) * line->sizeDelta.y;
        cursor += line->sizeDelta.y + spacing;
    }
    // Takes back the gap added after the last line: two 100-unit lines with the defaults leave the
    // cursor at 230, so the height is 230.
    list->sizeDelta.y = cursor - spacing + padding;
}

void HintListLayout::Describe(Describer<HintListLayout>& d) {
    d.Field("spacing", &HintListLayout::spacing).Field("padding", &HintListLayout::padding);
}

}  // namespace ts
