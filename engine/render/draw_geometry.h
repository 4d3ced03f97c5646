#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace ts {

class Transform;
struct DrawItem;

// Bottom-left, bottom-right, top-right, top-left.
using Quad = std::array<Vec2, 4>;

// The corners of a rectangle in a transform's local space, in the world and projected
// orthographically onto the screen plane: a picture turned about x or y foreshortens by
// the cosine of the turn.
Quad ProjectRect(const Transform& transform, Rect local);

// Fills the item's corners, centre, size, rotation and flips from where the corners of
// the local rectangle landed and the picture's own flips.
void SetQuad(DrawItem& item, const Quad& geometry, bool flipX, bool flipY);

Rect BoundsOf(const Quad& quad);
// The overlap of two rectangles; zero-sized at a's corner when they do not meet.
Rect Intersect(Rect a, Rect b);
// A rectangle of `size` centred on `center`.
inline Rect CenteredRect(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

}  // namespace ts
