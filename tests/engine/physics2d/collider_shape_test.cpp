/*
 * Checks the geometry of single 2D colliders: which world points they cover, what bounds they
 * report and how far along a ray they are first touched. The fixture builds an object, under a
 * placed parent if asked, adds the collider and lets the test fill in its shape. The tests then
 * question that collider directly, with no scene-wide query, layer or drawing order involved.
 * Point cases share one row type between boxes and polygons, while ray cases carry a function that
 * builds their collider, since the rows are made before any fixture exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics2d/collider2d.h"

namespace ts {
namespace {

// Square root of two, which is also half the diagonal of a 2 x 2 square: the reach of its corners
// once it is turned by 45 degrees.
constexpr float kRoot2 = 1.41421356f;

// A local placement, relative to the parent if there is one. The defaults mean no turn and no
// scaling, so {{3, 4}} is a plain move and {{3, 4}, 90} adds a turn.
struct Pose {
    Vec3 position;
    // Turn about the z axis, counterclockwise when positive: 90 takes (1, 0) to (0, 1).
    float degrees = 0;
    Vec3 scale = Vec3::One();
};

// Sets all three local values, defaults included, so no earlier placement survives and any turn
// about x or y goes back to zero.
void Place(SceneObject& o, Pose pose) {
    o.transform().SetLocalPosition(pose.position);
    o.transform().SetLocalEulerAngles({0, 0, pose.degrees});
    o.transform().SetLocalScale(pose.scale);
}

// Members are public because the ray builders further down are free functions that call Make
// through a reference to the fixture.
class ColliderShapeTest : public ::testing::Test {
  public:
    // Builds the parent first, because the child needs its transform at creation. The child's pose
    // is then local to it: (1, 0) under a parent at (10, 0), turned 90 and scaled by 2, lands on
    // (10, 2). The shape callback runs last, on a collider already attached to a placed object; an
    // empty callback keeps the collider's default shape.
    template <class C>
    C& Make(Pose pose, std::function<void(C&)> shape, std::optional<Pose> parentPose = {}) {
        Transform* parent = nullptr;
        if (parentPose) {
            SceneObject& p = engine_.CreateObject("parent");
            Place(p, *parentPose);
            parent = &p.transform();
        }
        SceneObject& o = engine_.CreateObject("shape", parent);
        Place(o, pose);
        C& c = o.AddComponent<C>();
        shape(c);
        return c;
    }

  private:
    // Holds the objects that Make creates, so the references it returns are good only while the
    // fixture lives.
    Engine engine_;
};

// The point is in world space, whereas the pose is local to the parent when one is given.
struct PointCase {
    std::string name;
    Pose pose;
    std::optional<Pose> parent;
    Vec2 point;
    bool inside;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. The suites that use it pass no name generator and their cases are merely numbered; this
// puts the readable name in the output.
void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxPointTest : public ColliderShapeTest, public ::testing::WithParamInterface<PointCase> {};

// A 2 x 1 box offset by (0.5, 0) from its object.
TEST_P(BoxPointTest, FollowsPoseAndOffset) {
    const PointCase& c = GetParam();
    auto& box = Make<BoxCollider2D>(
        c.pose,
        [](BoxCollider2D& b) {
            // In the object's own space the box covers x -0.5..1.5 and y -0.5..0.5, edges
            // included.
            b.size = {2, 1};
            b.offset = {0.5f, 0};
        },
        c.parent);
    EXPECT_EQ(box.OverlapPoint(c.point), c.inside);
}

// Worked spans: at (3, 4) the box covers x 2.5..4.5 and y 3.5..4.5. Turned 90 there, its offset
// points up and it covers x 2.5..3.5, y 3.5..5.5. Turned 45 at the origin, (1.5, 0.5) maps back to
// about (1.41, -0.71), below the box, while (1, 1) maps back to (1.41, 0), inside. Mirrored, it
// covers x -1.5..0.5. Under the turned and doubled parent its centre is (10, 3), and it covers x
// 9..11, y 1..5.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxPointTest,
    ::testing::Values(
        PointCase{"centre", {{3, 4}}, {}, {3.5f, 4}, true},
        PointCase{"right edge counts", {{3, 4}}, {}, {4.5f, 4}, true},
        PointCase{"just past the right edge", {{3, 4}}, {}, {4.51f, 4}, false},
        PointCase{"left of the offset box", {{3, 4}}, {}, {2.4f, 4}, false},
        PointCase{"top edge counts", {{3, 4}}, {}, {3.5f, 4.5f}, true},
        PointCase{"turned 90: long side upright", {{3, 4}, 90}, {}, {3, 5.4f}, true},
        PointCase{"turned 90: the old long side is out", {{3, 4}, 90}, {}, {4.2f, 4}, false},
        PointCase{
            "turned 45: a corner of the old box is out", {{0, 0}, 45}, {}, {1.5f, 0.5f}, false},
        PointCase{"turned 45: along the rotated axis", {{0, 0}, 45}, {}, {1, 1}, true},
        PointCase{"scaled 2 x 3", {{0, 0}, 0, {2, 3, 1}}, {}, {2.9f, 1.4f}, true},
        PointCase{"scaled 2 x 3: outside", {{0, 0}, 0, {2, 3, 1}}, {}, {3.1f, 0}, false},
        PointCase{"mirrored in x", {{0, 0}, 0, {-1, 1, 1}}, {}, {-1.4f, 0}, true},
        PointCase{"mirrored in x: offset mirrors", {{0, 0}, 0, {-1, 1, 1}}, {}, {1.4f, 0}, false},
        PointCase{"zero scale covers nothing", {{0, 0}, 0, {0, 0, 1}}, {}, {0, 0}, false},
        PointCase{
            "parent turned and scaled", {{1, 0}}, Pose{{10, 0}, 90, {2, 2, 1}}, {10, 3.0f}, true},
        PointCase{"parent turned and scaled: outside",
                  {{1, 0}},
                  Pose{{10, 0}, 90, {2, 2, 1}},
                  {11.1f, 3.0f},
                  false}));

// A quarter turn about y points the box's width along z, leaving no area in the xy plane. The turn
// comes after the collider is built, so the answer has to follow the transform as it stands at the
// query.
TEST_F(ColliderShapeTest, BoxTiltedEdgeOnAboutYCoversNothing) {
    auto& box = Make<BoxCollider2D>({}, [](BoxCollider2D&) {});
    box.transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(box.OverlapPoint({0, 0}));
}

// The radius takes the larger of the two scales, 0.5 * 3 = 1.5, instead of stretching the circle
// into an ellipse.
TEST_F(ColliderShapeTest, CircleStaysRoundAndGrowsByTheLargerScale) {
    auto& circle = Make<CircleCollider2D>({{0, 0}, 90, {3, 1, 1}}, [](CircleCollider2D& c) {
        c.radius = 0.5f;
        c.offset = {1, 0};
    });
    // The offset is scaled and turned with the object: (1, 0) -> (3, 0) -> (0, 3).
    EXPECT_NEAR(circle.WorldCenter().x, 0, 1e-5);
    // Checked with a tolerance because the quarter turn goes through floating-point rotation and
    // need not land exactly on 3.
    EXPECT_NEAR(circle.WorldCenter().y, 3, 1e-5);
    EXPECT_FLOAT_EQ(circle.WorldRadius(), 1.5f);
    EXPECT_TRUE(circle.OverlapPoint({0, 4.4f}));
    // Tells a circle from an ellipse: with each axis scaled by itself, the half-width along world
    // x would be 0.5 and this point, 1.4 from the centre, would be outside.
    EXPECT_TRUE(circle.OverlapPoint({1.4f, 3}));
    // Lies 1.1 from the centre on both axes, about 1.56 away and so beyond the radius of 1.5, yet
    // within the bounding square. A test against the bounds alone would wrongly accept it.
    EXPECT_FALSE(circle.OverlapPoint({1.1f, 4.1f}));
    Rect bounds = circle.WorldBounds();
    // The rectangle's x and y are its lowest corner: the centre (0, 3) less the radius gives
    // (-1.5, 1.5).
    EXPECT_NEAR(bounds.x, -1.5f, 1e-5);
    EXPECT_NEAR(bounds.y, 1.5f, 1e-5);
    EXPECT_NEAR(bounds.width, 3, 1e-5);
    EXPECT_NEAR(bounds.height, 3, 1e-5);
}

class PolygonPointTest : public ColliderShapeTest,
                         public ::testing::WithParamInterface<PointCase> {};

// An L: a 2 x 2 square with its top-right quarter cut away.
TEST_P(PolygonPointTest, ConcaveOutlineFollowsPose) {
    const PointCase& c = GetParam();
    auto& polygon = Make<PolygonCollider2D>(
        c.pose,
        [](PolygonCollider2D& p) {
            // The fourth point, (1, 1), is the inward corner that makes the outline concave; a
            // convex-only test would go wrong there.
            p.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
        },
        c.parent);
    EXPECT_EQ(polygon.OverlapPoint(c.point), c.inside);
}

// The posed cases map back to the same two local spots. With scale 2 at x = 10, (13, 1) becomes
// (1.5, 0.5) in the lower arm and (13, 3) becomes (1.5, 1.5) in the cut. Turned 90, (-0.5, 1.5)
// and (-1.5, 1.5) map back to those same spots.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonPointTest,
    ::testing::Values(PointCase{"lower arm", {}, {}, {1.5f, 0.5f}, true},
                      PointCase{"upper arm", {}, {}, {0.5f, 1.5f}, true},
                      PointCase{"the cut-away corner", {}, {}, {1.5f, 1.5f}, false},
                      PointCase{"below", {}, {}, {0.5f, -0.1f}, false},
                      PointCase{"moved and scaled", {{10, 0}, 0, {2, 2, 1}}, {}, {13, 1}, true},
                      PointCase{
                          "moved and scaled: the cut", {{10, 0}, 0, {2, 2, 1}}, {}, {13, 3}, false},
                      PointCase{"turned 90", {{0, 0}, 90}, {}, {-0.5f, 1.5f}, true},
                      PointCase{"turned 90: the cut", {{0, 0}, 90}, {}, {-1.5f, 1.5f}, false}));

// Fewer than three points enclose no area, so such a polygon must neither cover a point nor stop a
// ray, even where the point is on the segment and the ray would cross it.
TEST_F(ColliderShapeTest, PolygonNeedsThreePointsAndTakesItsOffset) {
    auto& line = Make<PolygonCollider2D>({}, [](PolygonCollider2D& p) {
        p.points = {{0, 0}, {1, 1}};
    });
    EXPECT_FALSE(line.OverlapPoint({0.5f, 0.5f}));
    EXPECT_FALSE(line.RayDistance({-1, 0.5f}, {1, 0}, INFINITY));

    auto& triangle = Make<PolygonCollider2D>({}, [](PolygonCollider2D& p) {
        p.points = {{0, 0}, {2, 0}, {0, 2}};
        // Moves the whole outline, so the right angle sits at (5, 0). The point (0.5, 0.5), which
        // would be inside without the offset, has to be outside.
        p.offset = {5, 0};
    });
    EXPECT_TRUE(triangle.OverlapPoint({5.5f, 0.5f}));
    EXPECT_FALSE(triangle.OverlapPoint({0.5f, 0.5f}));
    Rect bounds = triangle.WorldBounds();
    EXPECT_FLOAT_EQ(bounds.x, 5);
    EXPECT_FLOAT_EQ(bounds.width, 2);
    EXPECT_FLOAT_EQ(bounds.height, 2);
}

// The bounds stay axis-aligned and grow to hold the turned corners: 1.41 either way from the
// centre (1, 1), so about -0.41 to 2.41 on both axes.
TEST_F(ColliderShapeTest, TurnedBoxBoundsHoldItsCorners) {
    auto& box = Make<BoxCollider2D>({{1, 1}, 45}, [](BoxCollider2D& b) { b.size = {2, 2}; });
    Rect bounds = box.WorldBounds();
    EXPECT_NEAR(bounds.x, 1 - kRoot2, 1e-5);
    EXPECT_NEAR(bounds.y, 1 - kRoot2, 1e-5);
    EXPECT_NEAR(bounds.width, 2 * kRoot2, 1e-5);
    EXPECT_NEAR(bounds.height, 2 * kRoot2, 1e-5);
}

// An empty expected value means the ray must miss. The builder gets the fixture as an argument so
// that the collider is created in the running test's engine.
struct RayCase {
    std::string name;
    std::function<Collider2D&(ColliderShapeTest&)> make;
    Vec2 origin;
    Vec2 direction;  // unit
    float maxDistance;
    std::optional<float> expected;
};

void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

class RayDistanceTest : public ColliderShapeTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayDistanceTest, FirstTouch) {
    const RayCase& c = GetParam();
    Collider2D& collider = c.make(*this);
    std::optional<float> got = collider.RayDistance(c.origin, c.direction, c.maxDistance);
    // Stops here if one side is a hit and the other a miss, so that both optionals hold a value
    // when they are dereferenced below.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_NEAR(*got, *c.expected, 1e-4);
    }
}

// With no turn and scale one the box covers x 4..6 and y -1..1. The scale applies on top of the 2
// x 2 size.
Collider2D& UnitBoxAt5(ColliderShapeTest& t, float degrees, Vec3 scale) {
    return t.Make<BoxCollider2D>({{5, 0}, degrees, scale}, [](BoxCollider2D& b) {
        b.size = {2, 2};
    });
}

Collider2D& CircleAt5(ColliderShapeTest& t) {
    return t.Make<CircleCollider2D>({{5, 0}}, [](CircleCollider2D& c) { c.radius = 1; });
}

Collider2D& SquareOutlineAt5(ColliderShapeTest& t) {
    return t.Make<PolygonCollider2D>({{5, 0}}, [](PolygonCollider2D& p) {
        p.points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    });
}

// Boxes, circles and the square outline have their near side at x = 4, hence 4 from the origin.
// The grazing ray at height 0.6 meets the unit circle sqrt(1 - 0.36) = 0.8 before its centre, at
// 4.2. A ray that starts inside reports 0, whichever way it points. The builders spell out their
// return type because a deduced one would drop the reference.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayDistanceTest,
    ::testing::Values(RayCase{"box ahead",
                              [](auto& t) -> Collider2D& { return UnitBoxAt5(t, 0, Vec3::One()); },
                              {0, 0},
                              {1, 0},
                              INFINITY,
                              4.0f},
                      RayCase{"box beyond the distance",
                              [](auto& t) -> Collider2D& { return UnitBoxAt5(t, 0, Vec3::One()); },
                              {0, 0},
                              {1, 0},
                              3.9f,
                              std::nullopt},
                      RayCase{"box behind",
                              [](auto& t) -> Collider2D& { return UnitBoxAt5(t, 0, Vec3::One()); },
                              {0, 0},
                              {-1, 0},
                              INFINITY,
                              std::nullopt},
                      RayCase{"box passed beside",
                              [](auto& t) -> Collider2D& { return UnitBoxAt5(t, 0, Vec3::One()); },
                              {0, 1.1f},
                              {1, 0},
                              INFINITY,
                              std::nullopt},
                      RayCase{"starting inside the box",
                              [](auto& t) -> Collider2D& { return UnitBoxAt5(t, 0, Vec3::One()); },
                              {5.5f, 0},
                              {1, 0},
                              INFINITY,
                              0.0f},
                      RayCase{"box turned 45 meets its corner",
                              [](auto& t) -> Collider2D& { return UnitBoxAt5(t, 45, Vec3::One()); },
                              {0, 0},
                              {1, 0},
                              INFINITY,
                              5 - kRoot2},
                      RayCase{"box scaled 2 is met at world distance",
                              [](auto& t) -> Collider2D& {
                                  // The box now covers x 3..7. In its own unscaled space the
                                  // distance would come out as 1.5, so this catches a result that
                                  // is not converted back to world units.
                                  return UnitBoxAt5(t, 0, {2, 2, 1});
                              },
                              {0, 0},
                              {1, 0},
                              INFINITY,
                              3.0f},
                      RayCase{"circle ahead",
                              [](auto& t) -> Collider2D& { return CircleAt5(t); },
                              {0, 0},
                              {1, 0},
                              INFINITY,
                              4.0f},
                      RayCase{"circle grazed off-centre",
                              [](auto& t) -> Collider2D& { return CircleAt5(t); },
                              {0, 0.6f},
                              {1, 0},
                              INFINITY,
                              4.2f},
                      RayCase{"circle behind",
                              [](auto& t) -> Collider2D& { return CircleAt5(t); },
                              {0, 0},
                              {-1, 0},
                              INFINITY,
                              std::nullopt},
                      RayCase{"starting inside the circle",
                              [](auto& t) -> Collider2D& { return CircleAt5(t); },
                              {5.5f, 0},
                              {-1, 0},
                              INFINITY,
                              0.0f},
                      RayCase{"outline ahead",
                              [](auto& t) -> Collider2D& { return SquareOutlineAt5(t); },
                              {0, 0},
                              {1, 0},
                              INFINITY,
                              4.0f},
                      RayCase{"outline from above",
                              [](auto& t) -> Collider2D& { return SquareOutlineAt5(t); },
                              {5, 10},
                              {0, -1},
                              INFINITY,
                              9.0f},
                      RayCase{"outline beyond the distance",
                              [](auto& t) -> Collider2D& { return SquareOutlineAt5(t); },
                              {0, 0},
                              {1, 0},
                              3.0f,
                              std::nullopt}));

}  // namespace
}  // namespace ts
