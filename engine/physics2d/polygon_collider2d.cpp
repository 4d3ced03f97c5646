/*
 * Tests a closed outline against points and rays in local space, and finds world bounds by mapping
 * each vertex out. RayDistance first asks InsideOutline about the origin and only then looks for
 * the nearest edge crossing.
 */
#include <cmath>

#include "engine/core/describe.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/shape_frame.h"

namespace ts {

namespace {

// Zero when the vectors are parallel; the sign tells on which side of a the vector b lies.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Even-odd crossings of a ray towards +x.
bool InsideOutline(const std::vector<Vec2>& outline, Vec2 p) {
    if (outline.size() < 3) return false;
    bool inside = false;
    // j trails i by one and starts at the last vertex, which brings in the closing edge.
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        Vec2 a = outline[i], b = outline[j];
        // Comparing with a strict > at both ends counts a vertex shared by two edges correctly and
        // skips horizontal edges, so b.y - a.y is never zero in the division. For p = (0, 1), the
        // edge from (2, 0) to (2, 2) is crossed at x = 2 and flips the result.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

}  // namespace

bool PolygonCollider2D::OverlapPoint(Vec2 world) const {
    ShapeFrame frame = ShapeFrame::Of(transform());
    if (!frame.Invertible()) return false;
    return InsideOutline(points, frame.ToLocal(world) - offset);
}

Rect PolygonCollider2D::WorldBounds() const {
    ShapeFrame frame = ShapeFrame::Of(transform());
    std::vector<Vec2> corners;
    corners.reserve(points.size());
    for (Vec2 p : points) corners.push_back(frame.ToWorld(p + offset));
    // An empty outline gives a default Rect; one or two points still give bounds, though they
    // cover nothing.
    return BoundsOf(corners.data(), corners.size());
}

// Nearest edge crossing in local space (distances survive the affine frame).
std::optional<float> PolygonCollider2D::RayDistance(Vec2 origin, Vec2 direction,
                                                    float maxDistance) const {
    if (points.size() < 3) return std::nullopt;
    ShapeFrame frame = ShapeFrame::Of(transform());
    if (!frame.Invertible()) return std::nullopt;
    Vec2 o = frame.ToLocal(origin) - offset;
    Vec2 d = frame.DirectionToLocal(direction);
    if (InsideOutline(points, o)) return 0.0f;
    std::optional<float> nearest;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        Vec2 a = points[j], edge = points[i] - points[j];
        float denominator = Cross(d, edge);
        if (denominator == 0) continue;  // parallel: a neighbouring edge is met first
        // Solves o + t * d = a + u * edge, with u running from 0 to 1 along the edge. For o = (0,
        // 0), d = (1, 0), a = (2, -1) and edge = (0, 2), the denominator is 2, t = 4 / 2 = 2 and u
        // = 1 / 2.
        float t = Cross(a - o, edge) / denominator;
        float u = Cross(a - o, d) / denominator;
        if (t < 0 || t > maxDistance || u < 0 || u > 1) continue;
        if (!nearest || t < *nearest) nearest = t;
    }
    return nearest;
}

void PolygonCollider2D::Describe(Describer<PolygonCollider2D>& d) {
    Collider2D::Describe(d);
    d.Field("polygon", &PolygonCollider2D::points);
}

}  // namespace ts
