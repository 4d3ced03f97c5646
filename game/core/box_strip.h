#pragma once

#include "engine/tween/tween.h"

namespace ts {

class RectTransform;
class SceneObject;
class Transform;

// The strip of boxes a thief packs his loot into, boxes 120 canvas units apart along a
// horizontal list under the scene. It stays put for the first three items and then moves
// one box to the left per item, so that the box being filled keeps its place on the screen,
// never past `limit` canvas units.
inline constexpr float kStripBoxPitch = 120;
inline constexpr int kStripStillItems = 3;
inline constexpr float kStripScrollSeconds = 0.2f;

// Where the strip's content sits once `itemsPacked` items are in: its anchored x.
float StripScrollX(int itemsPacked, float limit);
// Moves the content there over 0.2 s; its anchored y stays.
Tween ScrollStrip(RectTransform& content, int itemsPacked, float limit);

// An item that has grown where it stood goes into its box: it becomes a child of the
// box's landing point, keeping where it is in the world, and then shrinks and slides to
// the landing point over `seconds`. Its size there comes from the box picture's height in
// pixels and the item's height as it is drawn now (both tweens run together); the factor
// makes an item grown to 1.5 in an unscaled room come to rest as tall, in the landing
// point's units, as the box picture is at 100 pixels a unit.
inline constexpr float kBoxFitFactor = 0.015f;
float BoxFitScale(float boxPixelHeight, float drawnHeight);
// Nothing happens to an item that draws no picture.
void PackIntoBox(SceneObject& item, Transform& landingPoint, float boxPixelHeight, float seconds);

}  // namespace ts
