#pragma once

#include "engine/tween/tween.h"

namespace ts {

class RectTransform;
class SpriteRenderer;
class Transform;

// The strip of boxes that a thief packs items into, one box per item in order. Its content
// scrolls so that the newest boxes stay in view: once more than three items are packed it
// moves one box (120 canvas units) to the left per item, never past `limit`.
inline constexpr float kBoxStripPitch = 120;
inline constexpr int kBoxStripItemsBeforeScroll = 3;
inline constexpr float kBoxStripScrollSeconds = 0.2f;

// The content's anchored x with `packed` items in the strip.
float BoxStripScrollX(int packed, float limit);
// Tweens the content there over 0.2 s, keeping its anchored y.
Tween ScrollBoxStrip(RectTransform& content, int packed, float limit);

// An item settling into its box: the local scale that gives an item `itemWorldHeight` world
// units tall the size of a box picture `boxPixelHeight` reference pixels tall.
float BoxFitScale(float boxPixelHeight, float itemWorldHeight);
inline constexpr float kSettleIntoBoxSeconds = 0.6f;
// Measures the item as it is drawn now, puts it under `landing` keeping its world pose and
// tweens its local scale to BoxFitScale and its local position to zero, both over 0.6 s.
// Returns the scale tween, which lands with the move.
Tween SettleIntoBox(SpriteRenderer& item, Transform& landing, float boxPixelHeight);

}  // namespace ts
