/*
 * Builds meshes for shapes and partial fills and checks them by area and by where their vertices
 * lie. Each vertex has two positions: at, its place in the quad that is drawn, and picture, the
 * point of the whole picture shown there. Shape and Filled put a request together, BuildShapeMesh
 * turns it into triangles, and Area adds these up in either space, so a wrong outline and a wrong
 * mapping show up separately.
 */
#include "platform/sdl/shape_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace ts {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The area the triangles cover, measured where they land in the quad (`at`) or in the whole
// picture (`picture`); both in units of the square they live in.
float Area(const ShapeMesh& mesh, bool inPicture) {
    float area = 0;
    // Stops before an incomplete last triple, and gives 0 for an empty mesh.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        auto p = [&](size_t k) {
            const MeshVertex& v = mesh.vertices[static_cast<size_t>(mesh.indices[i + k])];
            return inPicture ? v.picture : v.at;
        };
        Vec2 a = p(0), b = p(1), c = p(2);
        // Half the cross product of two sides. The absolute value makes the winding irrelevant,
        // and triangles that overlap are counted twice, so an overlap raises the sum.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

ShapeRequest Shape(SpriteShape shape, Vec2 size = {1, 1}, float radius = 0) {
    ShapeRequest r;
    r.shape = shape;
    r.size = size;
    r.cornerRadius = radius;
    // The expected circle area in the tests is that of a 64-gon, so the two have to change
    // together.
    r.circleSegments = 64;
    return r;
}

// Leaves size alone, so for a bar or column the caller passes the size of the part that is left:
// 30% of a 2 x 1 picture is {0.6, 1}, with shown as the same part in fractions of the picture.
ShapeRequest Filled(ShapeRequest r, FillMethod fill, float amount, Rect shown = {0, 0, 1, 1}) {
    r.fill = fill;
    r.fillAmount = amount;
    r.shown = shown;
    return r;
}

TEST(ShapeMesh, CoversWhatTheShapeAndItsFillShow) {
    // A 64-gon inscribed in the unit square falls short of pi/4 by about 0.0013.
    const float circle = 8 * std::sin(kPi / 32);
    // Corners of radius 0.25 on a 2 x 1 picture cut away (4 - pi) r^2 of its area of 2.
    const float rounded = 1 - (4 - kPi) * 0.0625f / 2;
    const float rect = 1;
    using F = FillMethod;
    using S = SpriteShape;
    struct Case {
        std::string name;
        ShapeRequest request;
        float pictureArea;
        float quadArea;
    };
    // A bar cut to 30% covers 0.3 of the picture but its whole quad, so its areas are 0.3 and 1.
    // The stadium's radius of 5 is held to half the height, 0.5, which leaves (2 - 0.215) / 2,
    // about 0.893. A pie of 0.6 turns 216 degrees: half the square plus a triangle with legs 0.5
    // and 0.5 tan 36, about 0.591 in all.
    const Case cases[] = {
        {"a rectangle", Shape(S::Rect), rect, rect},
        {"an emoji's plain quad", Shape(S::None), rect, rect},
        {"a gradient", Shape(S::Gradient), rect, rect},
        {"a circle", Shape(S::Circle), circle, circle},
        {"a rounded rectangle", Shape(S::RoundRect, {2, 1}, 0.25f), rounded, rounded},
        {"corners too big for the height make a stadium", Shape(S::RoundRect, {2, 1}, 5),
         (2 - (4 - kPi) * 0.25f) / 2, (2 - (4 - kPi) * 0.25f) / 2},
        {"a bar filled to 30%",
         Filled(Shape(S::Rect, {0.3f, 1}), F::Horizontal, 0.3f, {0, 0, 0.3f, 1}), 0.3f, 1},
        {"a rounded bar filled to 30% keeps its left corners only",
         Filled(Shape(S::RoundRect, {0.6f, 1}, 0.25f), F::Horizontal, 0.3f, {0, 0, 0.3f, 1}),
         0.3f - (4 - kPi) * 0.0625f / 4, (0.3f - (4 - kPi) * 0.0625f / 4) / 0.3f},
        {"a column filled to a quarter",
         Filled(Shape(S::Rect, {1, 0.25f}), F::Vertical, 0.25f, {0, 0, 1, 0.25f}), 0.25f, 1},
        {"an eighth of a pie reaches the top-right corner",
         Filled(Shape(S::Rect), F::Radial360, 0.125f), 0.125f, 0.125f},
        {"a quarter pie", Filled(Shape(S::Rect), F::Radial360, 0.25f), 0.25f, 0.25f},
        {"a pie past half way", Filled(Shape(S::Rect), F::Radial360, 0.6f),
         0.5f + 0.125f * std::tan(36 * kDeg2Rad), 0.5f + 0.125f * std::tan(36 * kDeg2Rad)},
        {"half a round dial", Filled(Shape(S::Circle), F::Radial360, 0.5f), circle / 2, circle / 2},
        {"a full pie is the whole shape", Filled(Shape(S::Rect), F::Radial360, 1), rect, rect},
        {"nothing filled shows nothing", Filled(Shape(S::Rect), F::Horizontal, 0, {0, 0, 0, 1}), 0,
         0},
        {"an empty pie shows nothing", Filled(Shape(S::Rect), F::Radial360, 0), 0, 0},
        {"without a fill method the amount is ignored", Filled(Shape(S::Rect), F::None, 0.2f), rect,
         rect},
    };
    for (const Case& c : cases) {
        ShapeMesh mesh = BuildShapeMesh(c.request);
        // The tolerance covers the corner arcs, which are made of straight pieces while the
        // expected areas use the exact curve.
        EXPECT_NEAR(Area(mesh, true), c.pictureArea, 2e-3f) << c.name;
        EXPECT_NEAR(Area(mesh, false), c.quadArea, 2e-3f) << c.name;
        for (const MeshVertex& v : mesh.vertices) {
            EXPECT_TRUE(v.at.x >= -1e-5f && v.at.x <= 1 + 1e-5f && v.at.y >= -1e-5f &&
                        v.at.y <= 1 + 1e-5f)
                << c.name << ": a vertex lands outside its quad";
        }
    }
}

TEST(ShapeMesh, APieGrowsClockwiseFromTwelveOClock) {
    ShapeRequest quarter = Filled(Shape(SpriteShape::Rect), FillMethod::Radial360, 0.25f);
    ShapeMesh mesh = BuildShapeMesh(quarter);
    // Without triangles the loop below could pass without checking a thing.
    ASSERT_FALSE(mesh.indices.empty());
    for (const MeshVertex& v : mesh.vertices) {
        // A quarter turn from the top must stay in the upper right of the quad, where both
        // coordinates are at least 0.5; y grows upwards here.
        EXPECT_GE(v.at.x, 0.5f - 1e-5f);
        EXPECT_GE(v.at.y, 0.5f - 1e-5f);
    }
}

TEST(ShapeMesh, APartialFillKeepsThePictureWhereItWas) {
    ShapeRequest bar =
        Filled(Shape(SpriteShape::Rect, {0.4f, 1}), FillMethod::Horizontal, 0.4f, {0, 0, 0.4f, 1});
    // The quad's right edge, at 1, must show the picture's point 0.4. A picture squeezed into the
    // bar would give 1 there. Looping over the member of the returned mesh keeps that temporary
    // alive for the whole loop.
    for (const MeshVertex& v : BuildShapeMesh(bar).vertices) {
        EXPECT_NEAR(v.picture.x, v.at.x * 0.4f, 1e-5f);
        EXPECT_NEAR(v.picture.y, v.at.y, 1e-5f);
    }
}

}  // namespace
}  // namespace ts
