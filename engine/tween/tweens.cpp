/*
 * Turns typed requests such as a move, fade or jump into a TweenSetup and hands it to the running
 * engine's TweenSystem, whose Tween handle goes back to the caller. The property functions differ
 * in the property they name and in how they pack the end value; Make, MakeJump and Custom complete
 * the setup and submit it. Only an end value is given here, not a start value. Nothing is stored
 * in this namespace: Kill and LiveCount ask the same system, so a current engine is needed for
 * every call.
 */
#include "engine/tween/tweens.h"

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ts::Tweens {

namespace {

// Object& hides the component type, so nothing here checks that the property suits the target or
// that `to` holds the right kind of value. Each caller must pair them by hand, as Fade does with
// SpriteAlpha, a SpriteRenderer and a single float.
Tween Make(TweenProperty property, Object& target, TweenValue to, float duration) {
    TweenSetup setup;
    setup.property = property;
    setup.target = &target;
    setup.to = to;
    setup.duration = duration;
    return Engine::Current().System<TweenSystem>().Create(std::move(setup));
}

// Like Make, but also fills in the arc height and the number of hops, both passed on as given.
Tween MakeJump(TweenProperty property, Transform& target, Vec3 to, float height, int jumps,
               float duration) {
    TweenSetup setup;
    setup.property = property;
    setup.target = &target;
    setup.to = TweenValue::Of(to);
    setup.duration = duration;
    setup.jumpHeight = height;
    setup.jumps = jumps;
    return Engine::Current().System<TweenSystem>().Create(std::move(setup));
}

}  // namespace

Tween Move(Transform& target, Vec3 to, float duration) {
    return Make(TweenProperty::Position, target, TweenValue::Of(to), duration);
}

Tween Move(Transform& target, const Transform& to, float duration) {
    // The position is read once, at the call: if `to` stands at x = 5 now and later moves to 9,
    // the tween still ends at 5.
    return Move(target, to.position(), duration);
}

Tween MoveX(Transform& target, float to, float duration) {
    // A lone float goes in, so the property is what tells which axis it belongs to.
    return Make(TweenProperty::PositionX, target, TweenValue::Of(to), duration);
}

Tween MoveY(Transform& target, float to, float duration) {
    return Make(TweenProperty::PositionY, target, TweenValue::Of(to), duration);
}

Tween MoveZ(Transform& target, float to, float duration) {
    return Make(TweenProperty::PositionZ, target, TweenValue::Of(to), duration);
}

Tween LocalMove(Transform& target, Vec3 to, float duration) {
    // The value is not converted: naming LocalPosition instead of Position is what makes it count
    // in the parent's space.
    return Make(TweenProperty::LocalPosition, target, TweenValue::Of(to), duration);
}

Tween LocalMoveX(Transform& target, float to, float duration) {
    return Make(TweenProperty::LocalPositionX, target, TweenValue::Of(to), duration);
}

Tween LocalMoveY(Transform& target, float to, float duration) {
    return Make(TweenProperty::LocalPositionY, target, TweenValue::Of(to), duration);
}

Tween LocalMoveZ(Transform& target, float to, float duration) {
    return Make(TweenProperty::LocalPositionZ, target, TweenValue::Of(to), duration);
}

Tween Rotate(Transform& target, Quat to, float duration) {
    // Scaling a quaternion does not change the rotation meant, so the end is brought to unit
    // length first: (0, 0, 0, 2) goes in as (0, 0, 0, 1).
    return Make(TweenProperty::Rotation, target, TweenValue::Of(to.Normalized()), duration);
}

Tween Rotate(Transform& target, Vec3 eulerTo, float duration) {
    // The three angles are kept as angles under a property of their own; turned into a quaternion,
    // they could no longer be eased one by one.
    return Make(TweenProperty::EulerRotation, target, TweenValue::Of(eulerTo), duration);
}

Tween Rotate(Transform& target, const Transform& to, float duration) {
    // Read once at the call, so later turns of `to` are not followed.
    return Rotate(target, to.rotation(), duration);
}

Tween LocalRotate(Transform& target, Quat to, float duration) {
    return Make(TweenProperty::LocalRotation, target, TweenValue::Of(to.Normalized()), duration);
}

Tween LocalRotate(Transform& target, Vec3 eulerTo, float duration) {
    return Make(TweenProperty::LocalEulerRotation, target, TweenValue::Of(eulerTo), duration);
}

Tween Scale(Transform& target, Vec3 to, float duration) {
    return Make(TweenProperty::LocalScale, target, TweenValue::Of(to), duration);
}

Tween Scale(Transform& target, float uniformTo, float duration) {
    // All three axes get the value, z included: with 2, a scale of (1, 3, 1) ends at (2, 2, 2),
    // losing its proportions.
    return Scale(target, Vec3{uniformTo, uniformTo, uniformTo}, duration);
}

Tween Jump(Transform& target, Vec3 to, float height, int jumps, float duration) {
    return MakeJump(TweenProperty::Jump, target, to, height, jumps, duration);
}

Tween LocalJump(Transform& target, Vec3 to, float height, int jumps, float duration) {
    return MakeJump(TweenProperty::LocalJump, target, to, height, jumps, duration);
}

// Inside this namespace the plain name Color means these functions, so the type has to be written
// ts::Color.
Tween Color(SpriteRenderer& target, ts::Color to, float duration) {
    return Make(TweenProperty::SpriteColor, target, TweenValue::Of(to), duration);
}

Tween Fade(SpriteRenderer& target, float alpha, float duration) {
    // Only the alpha is put in the setup; red, green and blue are not part of this tween's end
    // value.
    return Make(TweenProperty::SpriteAlpha, target, TweenValue::Of(alpha), duration);
}

Tween Color(Text& target, ts::Color to, float duration) {
    return Make(TweenProperty::TextColor, target, TweenValue::Of(to), duration);
}

Tween Fade(Text& target, float alpha, float duration) {
    return Make(TweenProperty::TextAlpha, target, TweenValue::Of(alpha), duration);
}

Tween Color(Image& target, ts::Color to, float duration) {
    return Make(TweenProperty::ImageColor, target, TweenValue::Of(to), duration);
}

Tween Fade(Image& target, float alpha, float duration) {
    return Make(TweenProperty::ImageAlpha, target, TweenValue::Of(alpha), duration);
}

Tween Fill(Image& target, float amount, float duration) {
    // The amount is not clamped here. Image clamps its fillAmount to 0..1 when it draws, and
    // ignores it while its fill method is None.
    return Make(TweenProperty::ImageFill, target, TweenValue::Of(amount), duration);
}

Tween AnchorPos(RectTransform& target, Vec2 to, float duration) {
    // Aims at the anchored position because RectTransform::Place derives the local position from
    // it at each layout; the end point thus stays relative to the anchors when the parent changes
    // size.
    return Make(TweenProperty::AnchoredPosition, target, TweenValue::Of(to), duration);
}

Tween CameraSize(Camera& camera, float to, float duration) {
    return Make(TweenProperty::CameraSize, camera, TweenValue::Of(to), duration);
}

int Kill(const Object& target, bool complete) {
    return Engine::Current().System<TweenSystem>().Kill(target, complete);
}

size_t LiveCount() {
    return Engine::Current().System<TweenSystem>().liveCount();
}

namespace detail {
// Completes a setup from CustomSetup, which already holds the end value, duration, component
// count, getter and setter. `target` is null when To is called without one.
Tween Custom(Object* target, TweenSetup setup) {
    setup.property = TweenProperty::Custom;
    setup.target = target;
    return Engine::Current().System<TweenSystem>().Create(std::move(setup));
}
}  // namespace detail

}  // namespace ts::Tweens
