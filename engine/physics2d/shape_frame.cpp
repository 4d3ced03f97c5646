#include "engine/physics2d/shape_frame.h"

#include <cmath>

namespace ts {

namespace {
// Below this share of its unprojected area a shape counts as seen edge-on; rounding in a
// 90-degree tilt leaves about 4e-8.
constexpr float kFlatness = 1e-5f;
}  // namespace

ShapeFrame ShapeFrame::Of(const Transform& t) {
    Vec3 position = t.position();
    Quat q = t.rotation();
    Vec3 s = t.lossyScale();
    // The first two columns of the rotation matrix, projected onto the plane.
    Vec2 x{1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z)};
    Vec2 y{2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)};
    return {position.xy(), x * s.x, y * s.y, {s.x, s.y}};
}

bool ShapeFrame::Invertible() const {
    float area = std::fabs(scale.x * scale.y);
    return area > 0 && std::fabs(Determinant()) > kFlatness * area;
}

Vec2 ShapeFrame::DirectionToLocal(Vec2 d) const {
    float det = Determinant();
    return {(d.x * axisY.y - d.y * axisY.x) / det, (axisX.x * d.y - axisX.y * d.x) / det};
}

Vec2 ShapeFrame::ToLocal(Vec2 world) const {
    return DirectionToLocal(world - origin);
}

Rect BoundsOf(const Vec2* points, size_t count) {
    if (count == 0) return {};
    Vec2 lo = points[0], hi = points[0];
    for (size_t i = 1; i < count; ++i) {
        lo = {std::fmin(lo.x, points[i].x), std::fmin(lo.y, points[i].y)};
        hi = {std::fmax(hi.x, points[i].x), std::fmax(hi.y, points[i].y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace ts
