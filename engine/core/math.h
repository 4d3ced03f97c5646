/*
 * Small value types for vectors, rotations, colours and rectangles, with the scalar helpers they
 * rest on. The arithmetic operators return new values and the compound ones are written in terms
 * of them. Blends named Unclamped run past their ends, while the plain ones limit t through
 * Clamp01. Angles are degrees at the interface and become radians only inside the rotation code.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace ts {

constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// A colour channel or alpha of 0..1 as the byte a picture stores.
inline std::uint8_t ChannelByte(float v) {
    // Clamping comes first so the cast cannot wrap round. lround takes halves away from zero: 0.5
    // gives 127.5 and is stored as 128.
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255));
}

inline float Lerp(float a, float b, float t) {
    // With a = 10, b = 20 and t = 1.5 this returns 20, where LerpUnclamped returns 25.
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float MoveTowards(float from, float to, float maxDelta) {
    // Landing exactly on the target when it is within reach prevents overshoot: from 0 to 10 in
    // steps of 3 gives 3, 6, 9, 10. A negative maxDelta moves away from the target.
    if (std::fabs(to - from) <= maxDelta) return to;
    return from + (to > from ? maxDelta : -maxDelta);
}
// Angle difference folded into (-180, 180], so a turn goes the shorter way.
inline float DeltaAngle(float from, float to) {
    // fmod keeps the sign of its input, so both folds are needed. From 350 to 10 the raw
    // difference is -340, which becomes 20; exactly -180 becomes 180.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero: dividing by it gives infinities or NaN, so test a length before
    // normalizing by it.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares exactly, with no tolerance, so two results that differ only by rounding are
    // unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing distances; compare it with a squared limit, as in
    // 25 against 5 * 5 for (3, 4).
    constexpr float SqrLength() const { return x * x + y * y; }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose: a Vec2 can be passed wherever a Vec3 is expected and lands on the plane
    // z = 0.
    constexpr Vec3(Vec2 v)
        : x(v.x), y(v.y), z(0) {}  // NOLINT: Vec2 widens like the engine we mirror
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        t = Clamp01(t);
        return a + (b - a) * t;
    }
    static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDelta) {
        Vec3 d = to - from;
        float len = d.Length();
        // The zero test matters for a negative maxDelta, where equal points would otherwise divide
        // by zero.
        if (len <= maxDelta || len == 0.0f) return to;
        // Dividing by the length gives the direction: from the origin towards (3, 4, 0) with
        // maxDelta 1, the result is (0.6, 0.8, 0).
        return from + d / len * maxDelta;
    }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

// Unit quaternion; Euler angles in degrees applied z, then x, then y (the convention of
// the engine the level scripts were written for), so 2-D turns are plain z rotations.
struct Quat {
    // w defaults to 1, so a default Quat is the identity and not an all-zero value that rotates
    // nothing properly.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quat&) const = default;
    static constexpr Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat Euler(float xDeg, float yDeg, float zDeg);
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    Vec3 EulerAngles() const;  // each in [0, 360)
    // Order matters: (a * b) applied to a vector turns it by b first and then by a.
    Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates v by two cross products instead of building a matrix: t = 2(u x v), then v + w * t +
    // u x t. It holds for unit quaternions only. For 90 degrees about z and v = (1, 0, 0), t is
    // (0, 1.414, 0), c is (-1, 0, 0) and the sum is (0, 1, 0).
    Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x} * 2.0f;
        Vec3 c{u.y * t.z - u.z * t.y, u.z * t.x - u.x * t.z, u.x * t.y - u.y * t.x};
        return v + t * w + c;
    }
    // Only flips the vector part, which equals the inverse only at length 1; normalize first if
    // the value may have drifted.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Quat Slerp(Quat a, Quat b, float t);  // shortest arc, t unclamped
    static float Angle(Quat a, Quat b);          // degrees
    Quat Normalized() const {
        float n = std::sqrt(Dot(*this, *this));
        // A zero quaternion has no direction to keep, so it becomes the identity instead of NaN.
        if (n == 0.0f) return Identity();
        return {x / n, y / n, z / n, w / n};
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    // t outside 0..1 can push channels out of range; ChannelByte clamps them when they become
    // bytes.
    static Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    // Tints channel by channel, alpha included: White() leaves the other colour as it was, and
    // Clear() gives Clear().
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y = lower-left corner
    constexpr bool operator==(const Rect&) const = default;
    constexpr bool Contains(Vec2 p) const {
        // All four edges count as inside, so a point on the border shared by two neighbouring
        // rectangles is in both, although Overlaps is false for that pair.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // Shared area, not a shared edge.
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    // Edges may coincide, so a rectangle with non-negative size contains itself.
    constexpr bool Contains(const Rect& inner) const {
        return inner.x >= x && inner.y >= y && inner.x + inner.width <= x + width &&
               inner.y + inner.height <= y + height;
    }
};

}  // namespace ts
