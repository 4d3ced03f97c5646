/*
 * Answers point, ray and bounds queries for a disc directly in world space, from a centre mapped
 * through the frame and a scaled radius. No inverse mapping is needed, so a tilted object keeps a
 * full disc.
 */
#include <cmath>

#include "engine/core/describe.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/shape_frame.h"

namespace ts {

Vec2 CircleCollider2D::WorldCenter() const {
    return ShapeFrame::Of(transform()).ToWorld(offset);
}

float CircleCollider2D::WorldRadius() const {
    Vec3 s = transform().lossyScale();
    return std::fabs(radius) * std::fmax(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
    float r = WorldRadius();
    return (world - WorldCenter()).SqrLength() <= r * r;
}

Rect CircleCollider2D::WorldBounds() const {
    Vec2 c = WorldCenter();
    float r = WorldRadius();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

std::optional<float> CircleCollider2D::RayDistance(Vec2 origin, Vec2 direction,
                                                   float maxDistance) const {
    Vec2 toOrigin = origin - WorldCenter();
    float r = WorldRadius();
    float c = toOrigin.SqrLength() - r * r;
    // c is negative inside the disc and 0 on its rim; both count as touched at once.
    if (c <= 0) return 0.0f;
    float b = Vec2::Dot(toOrigin, direction);
    float discriminant = b * b - c;
    // From outside, b > 0 means the ray heads away from the centre.
    if (b > 0 || discriminant < 0) return std::nullopt;
    // The smaller root of t*t + 2*b*t + c = 0, which holds for a unit direction only. Starting 3
    // from the centre of a disc of radius 1 and aiming at it, b = -3 and c = 8, so t = 3 - 1 = 2.
    float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) return std::nullopt;
    return t;
}

void CircleCollider2D::Describe(Describer<CircleCollider2D>& d) {
    Collider2D::Describe(d);
    d.Field("circle", &CircleCollider2D::radius);
}

}  // namespace ts
