/*
 * Tests a rectangle against points and rays by carrying the query into the object's local space,
 * where the box is axis-aligned, and finds world bounds the other way round, by carrying the four
 * corners out. The frame is rebuilt from the transform on each call, so moving the object needs no
 * update here. Both tests give up early on a frame that cannot be inverted, since the mapping to
 * local space divides by its determinant.
 */
#include <cmath>
#include <tuple>

#include "engine/core/describe.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/shape_frame.h"

namespace ts {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    ShapeFrame frame = ShapeFrame::Of(transform());
    if (!frame.Invertible()) return false;
    Vec2 local = frame.ToLocal(world) - offset;
    // The border counts as inside, and fabs makes a negative size cover the same box as a positive
    // one.
    return std::fabs(local.x) <= std::fabs(size.x) / 2 &&
           std::fabs(local.y) <= std::fabs(size.y) / 2;
}

Rect BoxCollider2D::WorldBounds() const {
    ShapeFrame frame = ShapeFrame::Of(transform());
    Vec2 half = size / 2;
    Vec2 corners[] = {frame.ToWorld(offset + Vec2{-half.x, -half.y}),
                      frame.ToWorld(offset + Vec2{half.x, -half.y}),
                      frame.ToWorld(offset + Vec2{half.x, half.y}),
                      frame.ToWorld(offset + Vec2{-half.x, half.y})};
    return BoundsOf(corners, 4);
}

// Slabs in local space: the frame is affine, so a distance along the local ray is the
// same distance along the world ray.
std::optional<float> BoxCollider2D::RayDistance(Vec2 origin, Vec2 direction,
                                                float maxDistance) const {
    ShapeFrame frame = ShapeFrame::Of(transform());
    if (!frame.Invertible()) return std::nullopt;
    Vec2 o = frame.ToLocal(origin) - offset;
    Vec2 d = frame.DirectionToLocal(direction);
    Vec2 half{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
    // Starting enter at 0 makes an origin inside the box answer 0. With half 1, o.x = -3 and d =
    // (1, 0), the x slab gives 2 and 4, so the ray enters at 2.
    float enter = 0, leave = maxDistance;
    for (auto [oi, di, hi] : {std::tuple{o.x, d.x, half.x}, std::tuple{o.y, d.y, half.y}}) {
        // A ray parallel to this pair of sides lies between them all along or misses, and dividing
        // by di is impossible.
        if (di == 0) {
            if (std::fabs(oi) > hi) return std::nullopt;
            continue;
        }
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        enter = std::fmax(enter, std::fmin(t1, t2));
        leave = std::fmin(leave, std::fmax(t1, t2));
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

void BoxCollider2D::Describe(Describer<BoxCollider2D>& d) {
    Collider2D::Describe(d);
    d.Field("box", &BoxCollider2D::size);
}

}  // namespace ts
