#include "engine/render/draw_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/draw_list.h"

namespace ts {

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Index of a geometry corner from its side: x 0 = left, y 0 = bottom.
int CornerIndex(int x, int y) {
    static constexpr int kIndex[2][2] = {{0, 3}, {1, 2}};
    return kIndex[x][y];
}

}  // namespace

Quad ProjectRect(const Transform& transform, Rect local) {
    Vec2 origin = transform.position().xy();
    Quat q = transform.rotation();
    Vec3 scale = transform.lossyScale();
    // Where the local x and y axes land on the screen plane: the first two columns of the
    // rotation, scaled, with their z dropped.
    Vec2 axisX = Vec2{1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z)} * scale.x;
    Vec2 axisY = Vec2{2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)} * scale.y;
    auto corner = [&](float x, float y) { return origin + axisX * x + axisY * y; };
    float x0 = local.x, y0 = local.y, x1 = local.x + local.width, y1 = local.y + local.height;
    return {corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1)};
}

void SetQuad(DrawItem& item, const Quad& geometry, bool flipX, bool flipY) {
    constexpr float kTiny = 1e-6f;
    Vec2 ax = geometry[1] - geometry[0];
    Vec2 ay = geometry[3] - geometry[0];
    float width = ax.Length(), height = ay.Length();
    // An edge-on picture has no side facing the screen, so it is never taken as mirrored.
    bool mirrored = width > kTiny && height > kTiny && Cross(ax, ay) < 0;
    if (mirrored) ax = -ax;
    float rotation = 0;
    if (width > kTiny)
        rotation = std::atan2(ax.y, ax.x) * kRad2Deg;
    else if (height > kTiny)
        rotation = std::atan2(ay.y, ay.x) * kRad2Deg - 90.0f;
    item.center = (geometry[0] + geometry[1] + geometry[2] + geometry[3]) * 0.25f;
    item.size = {width, height};
    item.rotation = DeltaAngle(0.0f, rotation);
    item.flipX = flipX != mirrored;
    item.flipY = flipY;
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            item.corners[static_cast<size_t>(CornerIndex(x, y))] =
                geometry[static_cast<size_t>(CornerIndex(flipX ? 1 - x : x, flipY ? 1 - y : y))];
}

Rect BoundsOf(const Quad& quad) {
    float minX = quad[0].x, maxX = quad[0].x, minY = quad[0].y, maxY = quad[0].y;
    for (const Vec2& p : quad) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return {a.x, a.y, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace ts
