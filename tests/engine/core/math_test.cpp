/*
 * Checks rotations, given as Euler angles in degrees, and the small helpers for angles, steps and
 * clamping.
 */
#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace ts {
namespace {

// Compares the angle between the rotations, because different Euler triples or quaternions of
// opposite sign can describe the same turn.
void ExpectSameRotation(Quat a, Quat b) {
    EXPECT_LT(Quat::Angle(a, b), 0.01f);
}

TEST(Math, EulerRoundTrips) {
    Vec3 cases[] = {{0, 0, 0}, {0, 0, 30}, {0, 0, 350}, {0, 90, 0}, {20, 40, 60}, {80, 10, 200}};
    for (Vec3 e : cases) {
        Quat q = Quat::Euler(e);
        ExpectSameRotation(Quat::Euler(q.EulerAngles()), q);
    }
    // Angles come back without a sign: -65 + 360 = 295.
    EXPECT_NEAR(Quat::Euler(0, 0, -65).EulerAngles().z, 295, 1e-3);
}

TEST(Math, RotatesZAsTwoDimensionalTurn) {
    Vec3 v = Quat::Euler(0, 0, 90) * Vec3{1, 0, 0};
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
}

TEST(Math, SlerpTakesTheShortArcAcrossZero) {
    // From 350 to 10 the short way is 20 degrees through zero, so halfway is no rotation; the long
    // way would give 180.
    Quat mid = Quat::Slerp(Quat::Euler(0, 0, 350), Quat::Euler(0, 0, 10), 0.5f);
    ExpectSameRotation(mid, Quat::Identity());
}

TEST(Math, HelpersMatchTheirUsualMeaning) {
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    // The distance is 5, so a step of 10 stops at the target, while a step of 1 covers a fifth of
    // the way: x = 3/5 = 0.6.
    EXPECT_EQ(Vec3::MoveTowards({0, 0, 0}, {3, 4, 0}, 10), (Vec3{3, 4, 0}));
    EXPECT_NEAR(Vec3::MoveTowards({0, 0, 0}, {3, 4, 0}, 1).x, 0.6f, 1e-6);
    EXPECT_FLOAT_EQ(MoveTowards(1, 0, 0.25f), 0.75f);
    EXPECT_FLOAT_EQ(Clamp01(2), 1);
}

}  // namespace
}  // namespace ts
