/*
 * Builds the triangles for a shape, optionally cut to a shown rectangle or to a radial slice.
 * BuildShapeMesh first makes a convex outline in picture coordinates, where the whole picture
 * spans 0 to 1 with y up. A partial radial fill turns that outline into a pie about the centre;
 * other cases clip it to the shown rectangle and fan it from its first corner. A last pass derives
 * each vertex's position within the shown rectangle from its picture coordinates. The pie depends
 * on the outline's clockwise order and its start at twelve o'clock.
 */
#include "platform/sdl/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ts {

namespace {

using Outline = std::vector<Vec2>;

constexpr Vec2 kCentre{0.5f, 0.5f};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Every outline runs clockwise from the middle of the top edge (twelve o'clock), the start of
// a radial fill, in picture coordinates.
Outline RectOutline() {
    return {{0.5f, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}};
}

Outline EllipseOutline(int segments) {
    Outline outline;
    for (int i = 0; i < segments; ++i) {
        // Sine drives x and cosine drives y, so the angle is measured clockwise from the top: a
        // quarter turn lands on (1, 0.5).
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / segments;
        outline.push_back({0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    }
    return outline;
}

// rx and ry: the corner radius as a part of the picture's width and height.
Outline RoundRectOutline(float rx, float ry, int cornerSegments) {
    struct Corner {
        Vec2 centre;
        float fromDegrees;
    };
    // Angles here are the usual ones, counter-clockwise from the right, and each arc falls by 90
    // degrees to run clockwise. The first goes from 90 to 0, that is from (1 - rx, 1) to (1, 1 -
    // ry).
    const Corner corners[] = {
        {{1 - rx, 1 - ry}, 90}, {{1 - rx, ry}, 0}, {{rx, ry}, -90}, {{rx, 1 - ry}, -180}};
    Outline outline{{0.5f, 1}};
    for (const Corner& c : corners)
        for (int i = 0; i <= cornerSegments; ++i) {
            float a = (c.fromDegrees - 90.0f * static_cast<float>(i) / cornerSegments) * kDeg2Rad;
            outline.push_back({c.centre.x + rx * std::cos(a), c.centre.y + ry * std::sin(a)});
        }
    return outline;
}

Outline OutlineOf(const ShapeRequest& r, Vec2 pictureSize) {
    if (r.shape == SpriteShape::Circle) return EllipseOutline(std::max(8, r.circleSegments));
    if (r.shape == SpriteShape::RoundRect && r.cornerRadius > 0 && pictureSize.x > 0 &&
        pictureSize.y > 0) {
        // The radius is held to half the shorter side so that opposite corners cannot overlap. A
        // radius of 10 on a 40 x 20 picture gives rx 0.25 and ry 0.5, which is round on screen.
        float radius = std::min({r.cornerRadius, pictureSize.x / 2, pictureSize.y / 2});
        return RoundRectOutline(radius / pictureSize.x, radius / pictureSize.y,
                                std::max(2, r.circleSegments / 4));
    }
    return RectOutline();
}

// Sutherland-Hodgman against one side of an axis-aligned box: keep where
// sign * (p[axis] - limit) >= 0.
Outline ClipSide(const Outline& in, int axis, float limit, float sign) {
    auto inside = [&](Vec2 p) { return sign * ((axis == 0 ? p.x : p.y) - limit) >= 0; };
    auto cut = [&](Vec2 a, Vec2 b) {
        float pa = axis == 0 ? a.x : a.y, pb = axis == 0 ? b.x : b.y;
        // Called just for edges whose ends lie on different sides of the limit, so pb - pa is not
        // zero. With pa 0.25, pb 0.75 and limit 0.5, t is 0.5.
        float t = (limit - pa) / (pb - pa);
        return a + (b - a) * t;
    };
    Outline out;
    for (size_t i = 0; i < in.size(); ++i) {
        Vec2 a = in[i], b = in[(i + 1) % in.size()];
        // Each edge contributes its start corner if that is inside, plus the crossing point if the
        // edge changes sides. An outline wholly outside comes out empty, and an empty one passes
        // through unchanged.
        if (inside(a)) {
            out.push_back(a);
            if (!inside(b)) out.push_back(cut(a, b));
        } else if (inside(b)) {
            out.push_back(cut(a, b));
        }
    }
    return out;
}

Outline ClipToRect(Outline outline, Rect r) {
    // Sign 1 keeps what is at or above the limit and -1 what is at or below it, so the four passes
    // leave the overlap with the rectangle.
    outline = ClipSide(outline, 0, r.x, 1);
    outline = ClipSide(outline, 0, r.x + r.width, -1);
    outline = ClipSide(outline, 1, r.y, 1);
    return ClipSide(outline, 1, r.y + r.height, -1);
}

// Clockwise from twelve o'clock, in [0, 360).
float ClockAngle(Vec2 p) {
    // Passing x before y measures from the upward axis, clockwise. The point (1, 0.5) gives 90,
    // while (0, 0.5) gives -90, which becomes 270.
    float a = std::atan2(p.x - kCentre.x, p.y - kCentre.y) * kRad2Deg;
    return a < 0 ? a + 360 : a;
}

// Where the hand of a clock at `degrees` crosses the segment a-b.
Vec2 HandCrossing(float degrees, Vec2 a, Vec2 b) {
    Vec2 hand{std::sin(degrees * kDeg2Rad), std::cos(degrees * kDeg2Rad)};
    Vec2 edge = b - a;
    float denominator = Cross(hand, edge);
    // The hand is parallel to the edge or the edge has no length, so there is no single crossing
    // to divide out.
    if (std::fabs(denominator) < 1e-9f) return b;
    float s = Cross(a - kCentre, hand) / denominator;
    // Clamping keeps rounding errors from pushing the point past the ends of the edge.
    return a + edge * std::clamp(s, 0.0f, 1.0f);
}

void Fan(ShapeMesh& mesh, const Outline& outline) {
    int first = static_cast<int>(mesh.vertices.size());
    for (Vec2 p : outline) mesh.vertices.push_back({p, p});
    // An outline of n corners gives n - 2 triangles sharing the first corner, which covers it
    // correctly because it is convex. Fewer than three corners give no triangles.
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
}

// The slice of the outline from twelve o'clock clockwise to `degrees`, as triangles about
// the centre. The outline is convex around the centre, so its corners come in clock order.
void Pie(ShapeMesh& mesh, const Outline& outline, float degrees) {
    // The triangles below refer to the centre as index 0, so the mesh must be empty on entry.
    mesh.vertices.push_back({kCentre, kCentre});
    auto add = [&](Vec2 p) {
        mesh.vertices.push_back({p, p});
        return static_cast<int>(mesh.vertices.size()) - 1;
    };
    int previous = add(outline[0]);
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The closing edge returns to twelve o'clock, where ClockAngle would say 0 and the edge
        // would count as already passed; 360 puts it last.
        float end = i + 1 == outline.size() ? 360.0f : ClockAngle(b);
        // At 90 degrees on a rectangle, the edge to (1, 1) ends at 45 and is taken whole. The next
        // ends at 135, so it is cut at (1, 0.5) and the slice is finished with two triangles.
        if (end <= degrees) {
            int next = add(b);
            mesh.indices.insert(mesh.indices.end(), {0, previous, next});
            previous = next;
            continue;
        }
        int last = add(HandCrossing(degrees, a, b));
        mesh.indices.insert(mesh.indices.end(), {0, previous, last});
        return;
    }
}

}  // namespace

ShapeMesh BuildShapeMesh(const ShapeRequest& r) {
    ShapeMesh mesh;
    float amount = r.fill == FillMethod::None ? 1.0f : Clamp01(r.fillAmount);
    if (amount <= 0 || r.shown.width <= 0 || r.shown.height <= 0) return mesh;
    // The requested size covers just the shown part, so the whole picture is larger: 50 wide with
    // half the width shown makes 100. Corner radii are measured against this full size. The check
    // above rules out division by zero.
    Vec2 pictureSize{r.size.x / r.shown.width, r.size.y / r.shown.height};
    Outline outline = OutlineOf(r, pictureSize);
    if (r.fill == FillMethod::Radial360 && amount < 1) {
        Pie(mesh, outline, amount * 360);
    } else {
        // Clipping is skipped when the whole picture is shown, as the outline already lies within
        // it.
        bool whole = r.shown == Rect{0, 0, 1, 1};
        Fan(mesh, whole ? outline : ClipToRect(outline, r.shown));
    }
    // The shown rectangle is stretched to 0 to 1, while the picture coordinates stay as they were.
    // With shown x 0.25 and width 0.5, a picture x of 0.75 lands at 1.
    for (MeshVertex& v : mesh.vertices)
        v.at = {(v.picture.x - r.shown.x) / r.shown.width,
                (v.picture.y - r.shown.y) / r.shown.height};
    return mesh;
}

}  // namespace ts
