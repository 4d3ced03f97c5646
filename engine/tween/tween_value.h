#pragma once

#include "engine/core/math.h"

namespace ts {

// A tweened value of any supported shape, packed into four floats: a number uses x, a 2-D
// vector x and y, a position or Euler angles x, y and z, a colour r, g, b, a, and a
// quaternion x, y, z, w.
struct TweenValue {
    float v[4] = {0, 0, 0, 0};

    static TweenValue Of(float f) { return {{f, 0, 0, 0}}; }
    static TweenValue Of(Vec2 p) { return {{p.x, p.y, 0, 0}}; }
    static TweenValue Of(Vec3 p) { return {{p.x, p.y, p.z, 0}}; }
    static TweenValue Of(Color c) { return {{c.r, c.g, c.b, c.a}}; }
    static TweenValue Of(Quat q) { return {{q.x, q.y, q.z, q.w}}; }

    float AsFloat() const { return v[0]; }
    Vec2 AsVec2() const { return {v[0], v[1]}; }
    Vec3 AsVec3() const { return {v[0], v[1], v[2]}; }
    Color AsColor() const { return {v[0], v[1], v[2], v[3]}; }
    Quat AsQuat() const { return {v[0], v[1], v[2], v[3]}; }

    bool operator==(const TweenValue&) const = default;
};

}  // namespace ts
