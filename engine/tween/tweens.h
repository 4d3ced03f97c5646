#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_pool.h"

namespace ts {

class Camera;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;

// Making tweens in the running engine: `Tweens::Move(t, to, 0.25f).Ease(Ease::Linear)`.
// Each drives one property of one target to a value over a duration (or at a speed, see
// Tween::SpeedBased); the default easing is out-quad. A tween keeps running while its
// target's object is inactive and dies quietly when the target is destroyed.
namespace Tweens {

// World position; to another transform: its world position now.
Tween Move(Transform& target, Vec3 to, float duration);
Tween Move(Transform& target, const Transform& to, float duration);
// One world axis; the other two stay free.
Tween MoveX(Transform& target, float to, float duration);
Tween MoveY(Transform& target, float to, float duration);
Tween MoveZ(Transform& target, float to, float duration);
Tween LocalMove(Transform& target, Vec3 to, float duration);
Tween LocalMoveX(Transform& target, float to, float duration);
Tween LocalMoveY(Transform& target, float to, float duration);
Tween LocalMoveZ(Transform& target, float to, float duration);

// To a quaternion along the shortest arc; to Euler angles (degrees) with each angle
// turning the shorter way (so a target about z also brings x and y to theirs, and a turn
// about x or y, such as a door seen edge-on, goes through the Euler angles); to another
// transform: its world rotation now.
Tween Rotate(Transform& target, Quat to, float duration);
Tween Rotate(Transform& target, Vec3 eulerTo, float duration);
Tween Rotate(Transform& target, const Transform& to, float duration);
Tween LocalRotate(Transform& target, Quat to, float duration);
Tween LocalRotate(Transform& target, Vec3 eulerTo, float duration);

// Local scale.
Tween Scale(Transform& target, Vec3 to, float duration);
Tween Scale(Transform& target, float uniformTo, float duration);

// Hops to a world (or local) position: the straight line follows the eased progress and
// `jumps` arcs of `height` ride on y, so the path starts and ends exactly on its points.
Tween Jump(Transform& target, Vec3 to, float height, int jumps, float duration);
Tween LocalJump(Transform& target, Vec3 to, float height, int jumps, float duration);

// Colour (all four channels) or alpha alone of a sprite, a text or a UI image.
Tween Color(SpriteRenderer& target, ts::Color to, float duration);
Tween Fade(SpriteRenderer& target, float alpha, float duration);
Tween Color(Text& target, ts::Color to, float duration);
Tween Fade(Text& target, float alpha, float duration);
Tween Color(Image& target, ts::Color to, float duration);
Tween Fade(Image& target, float alpha, float duration);
Tween Fill(Image& target, float amount, float duration);

// In canvas units.
Tween AnchorPos(RectTransform& target, Vec2 to, float duration);

Tween CameraSize(Camera& camera, float to, float duration);

// Anything else, through a getter and a setter of float, Vec2, Vec3 or Color. With a
// target the tween dies with it and Kill(target) reaches it; without one it ends with the
// scene.
template <class Get, class Set, class T>
Tween To(Object& target, Get get, Set set, T to, float duration);
template <class Get, class Set, class T>
Tween To(Get get, Set set, T to, float duration);

// Kills the tweens on a component, or on a scene object and its components; with
// `complete` they jump to their end and run their completion actions instead. Returns how
// many there were.
int Kill(const Object& target, bool complete = false);
// Tweens not yet finished or killed (and finished ones kept with auto-kill off).
size_t LiveCount();

namespace detail {
Tween Custom(Object* target, TweenSetup setup);

template <class T>
constexpr int CountOf() {
    if constexpr (std::is_same_v<T, float>)
        return 1;
    else if constexpr (std::is_same_v<T, Vec2>)
        return 2;
    else if constexpr (std::is_same_v<T, Vec3>)
        return 3;
    else if constexpr (std::is_same_v<T, ts::Color>)
        return 4;
    else
        static_assert(sizeof(T) == 0, "tween a float, Vec2, Vec3 or Color");
}

template <class T>
T Unpack(const TweenValue& v) {
    if constexpr (std::is_same_v<T, float>)
        return v.AsFloat();
    else if constexpr (std::is_same_v<T, Vec2>)
        return v.AsVec2();
    else if constexpr (std::is_same_v<T, Vec3>)
        return v.AsVec3();
    else
        return v.AsColor();
}

template <class Get, class Set, class T>
TweenSetup CustomSetup(Get get, Set set, T to, float duration) {
    TweenSetup setup;
    setup.to = TweenValue::Of(to);
    setup.duration = duration;
    setup.customCount = CountOf<T>();
    setup.get = [get = std::move(get)] { return TweenValue::Of(static_cast<T>(get())); };
    setup.set = [set = std::move(set)](const TweenValue& v) { set(Unpack<T>(v)); };
    return setup;
}
}  // namespace detail

template <class Get, class Set, class T>
Tween To(Object& target, Get get, Set set, T to, float duration) {
    return detail::Custom(&target,
                          detail::CustomSetup(std::move(get), std::move(set), to, duration));
}

template <class Get, class Set, class T>
Tween To(Get get, Set set, T to, float duration) {
    return detail::Custom(nullptr,
                          detail::CustomSetup(std::move(get), std::move(set), to, duration));
}

}  // namespace Tweens
}  // namespace ts
