#pragma once

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace ts {

// The 2-D view of an object's world pose: where its local x and y axes land on the z = 0
// plane. Colliders are flat shapes in local space; mapping through this frame makes them
// follow the object's position, rotation (tilts about x or y flatten them) and lossy scale.
struct ShapeFrame {
    Vec2 origin;
    Vec2 axisX;  // world image of local (1, 0)
    Vec2 axisY;  // world image of local (0, 1)
    Vec2 scale;  // lossy scale, for shapes that stay round

    static ShapeFrame Of(const Transform& t);

    Vec2 ToWorld(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // False when the frame squashes the plane to a line or a point (zero scale, edge-on).
    bool Invertible() const;
    // Only meaningful for an invertible frame.
    Vec2 ToLocal(Vec2 world) const;
    Vec2 DirectionToLocal(Vec2 worldDirection) const;

  private:
    float Determinant() const { return axisX.x * axisY.y - axisY.x * axisX.y; }
};

// The smallest rectangle holding every point.
Rect BoundsOf(const Vec2* points, size_t count);

}  // namespace ts
