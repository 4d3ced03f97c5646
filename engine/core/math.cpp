/*
 * Builds, takes apart, blends and compares rotations. Euler multiplies three AngleAxis turns and
 * EulerAngles undoes that product, so the two must keep the same axis order. The formulas expect
 * unit quaternions, which AngleAxis produces and Slerp restores after blending.
 */
#include "engine/core/math.h"

namespace ts {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    float len = axis.Length();
    if (len == 0.0f) return Identity();
    axis = axis / len;
    // A quaternion stores half the turn: 90 degrees about z gives z = w = 0.7071.
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    Quat qx = AngleAxis(xDeg, {1, 0, 0});
    Quat qy = AngleAxis(yDeg, {0, 1, 0});
    Quat qz = AngleAxis(zDeg, {0, 0, 1});
    return (qy * qx) * qz;
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself, so the last 1e-4 folds to 0 and the
    // result stays below 360.
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    float sx = 2.0f * (w * x - y * z);
    sx = std::clamp(sx, -1.0f, 1.0f);
    float ex, ey, ez;
    // Within about 0.26 degrees of x = 90 or -90, the y and z turns share an axis and cannot be
    // told apart. z becomes 0 and y takes the combined turn: Euler(90, 30, 10) reads back as about
    // (90, 20, 0).
    if (std::fabs(sx) > 0.99999f) {
        ex = std::asin(sx);
        ey = std::atan2(2.0f * (x * z - w * y) * -1.0f, 1.0f - 2.0f * (y * y + z * z));
        ez = 0.0f;
    } else {
        ex = std::asin(sx);
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping one end keeps the blend on the shorter arc.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal ends sin(theta) is close to 0 and the division below would lose precision,
    // so a straight blend is used and renormalized.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
               a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(std::clamp(d, -1.0f, 1.0f));
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

float Quat::Angle(Quat a, Quat b) {
    // atan2 of the relative rotation stays precise for tiny angles, where acos does not.
    Quat r = a.Inverse() * b;
    float v = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    // Taking |w| treats q and -q alike, so the result lies in 0 to 180.
    return 2.0f * std::atan2(v, std::fabs(r.w)) * kRad2Deg;
}

}  // namespace ts
