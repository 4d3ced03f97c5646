/*
 * Copies another renderer's sprite and colour into the bubble's picture.
 */
#include "game/core/help_bubble.h"

#include "engine/core/describe.h"

namespace ts {

bool HelpBubble::ShowPictureOf(const SpriteRenderer* of) {
    // Checked before any write; an empty sprite counts as nothing too.
    if (!of || of->sprite.empty() || !picture) return false;
    picture->sprite = of->sprite;
    picture->color = of->color;
    return true;
}

void HelpBubble::Describe(Describer<HelpBubble>& d) {
    d.Field("picture", &HelpBubble::picture);
}

}  // namespace ts
