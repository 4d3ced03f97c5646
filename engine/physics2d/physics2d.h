#pragma once

#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics2d/collider2d.h"

namespace ts {

class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    float distance = 0;  // along the ray; 0 for point queries
    Transform* transform = nullptr;

    explicit operator bool() const { return collider != nullptr; }
};

// Queries over the colliders of the running engine. A collider takes part when it is
// enabled, its object is active in the hierarchy and its layer is in the mask; triggers
// count like any other. Every query reads the scene as it is at that moment, so moves and
// enables made earlier in the frame are seen.
//
// "Top-most" among several colliders is the one drawn on top: the higher
// EffectiveSortingOrder of its object, then the later in hierarchy order (pre-order over
// the roots, components in their order on an object).
class Physics2D {
  public:
    // A zero direction asks what overlaps the origin and returns the top-most such
    // collider. Otherwise the nearest collider the ray touches within `distance` (one it
    // starts inside is touched at 0); equal distances go to the top-most.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = INFINITY,
                                int layerMask = ~0);
    // Every collider overlapping the point, top-most first.
    static std::vector<RaycastHit2D> OverlapPointAll(Vec2 point, int layerMask = ~0);
};

}  // namespace ts
