/*
 * Ties each tweenable property to the object that holds it, through switches on the property.
 * BlendOf and ComponentCount tell the pool, when a tween is created, how to interpolate the value
 * and how many floats count. ReadProperty packs the current value into a TweenValue for the start,
 * and WriteProperty unpacks one into the target as the tween moves. The two have to agree on space
 * and shape, since what one reads is interpolated and handed to the other. Nothing is kept here
 * between calls.
 */
#include "engine/tween/tween_property.h"

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ts {

namespace {

// Takes the vector by value, so the caller gets a changed copy: (1, 2, 3) with axis 1 and value 5
// gives (1, 5, 3). An axis other than 0 and 1 means z.
Vec3 WithAxis(Vec3 p, int axis, float value) {
    (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
    return p;
}

float Axis(Vec3 p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

}  // namespace

// The pool stores the answer in the slot, where Capture and Apply branch on it. Quaternion
// rotations take the shortest arc, so they can't turn past half a circle; Euler rotations can,
// when relative. Colours, scale, single numbers and custom values go in a straight line.
TweenBlend BlendOf(TweenProperty property) {
    switch (property) {
        case TweenProperty::Rotation:
        case TweenProperty::LocalRotation:
            return TweenBlend::Slerp;
        case TweenProperty::EulerRotation:
        case TweenProperty::LocalEulerRotation:
            return TweenBlend::Euler;
        case TweenProperty::Jump:
        case TweenProperty::LocalJump:
            return TweenBlend::Jump;
        default:
            return TweenBlend::Lerp;
    }
}

// Limits the floats that Distance sums for a speed-based tween; LerpValue still runs over all
// four.
int ComponentCount(TweenProperty property) {
    switch (property) {
        case TweenProperty::PositionX:
        case TweenProperty::PositionY:
        case TweenProperty::PositionZ:
        case TweenProperty::LocalPositionX:
        case TweenProperty::LocalPositionY:
        case TweenProperty::LocalPositionZ:
        case TweenProperty::SpriteAlpha:
        case TweenProperty::TextAlpha:
        case TweenProperty::ImageAlpha:
        case TweenProperty::ImageFill:
        case TweenProperty::CameraSize:
            return 1;
        case TweenProperty::AnchoredPosition:
            return 2;
        case TweenProperty::Rotation:
        case TweenProperty::LocalRotation:
        case TweenProperty::SpriteColor:
        case TweenProperty::TextColor:
        case TweenProperty::ImageColor:
            return 4;
        // Whole positions, Euler angles, scale and jumps. Custom lands here as well, but the pool
        // takes the caller's customCount for it instead. A new property of another size needs a
        // case above.
        default:
            return 3;
    }
}

// The casts are unchecked, so the target must be of the property's kind; with another kind the
// behaviour is undefined.
TweenValue ReadProperty(TweenProperty property, Object& target) {
    switch (property) {
        case TweenProperty::Position:
        case TweenProperty::Jump:
            return TweenValue::Of(static_cast<Transform&>(target).position());
        case TweenProperty::PositionX:
        case TweenProperty::PositionY:
        case TweenProperty::PositionZ: {
            // Relies on X, Y and Z standing in a row in the enum: PositionZ minus PositionX is 2,
            // which Axis takes as z. A new value put between them would break this.
            int axis = static_cast<int>(property) - static_cast<int>(TweenProperty::PositionX);
            return TweenValue::Of(Axis(static_cast<Transform&>(target).position(), axis));
        }
        case TweenProperty::LocalPosition:
        case TweenProperty::LocalJump:
            return TweenValue::Of(static_cast<Transform&>(target).localPosition());
        case TweenProperty::LocalPositionX:
        case TweenProperty::LocalPositionY:
        case TweenProperty::LocalPositionZ: {
            int axis = static_cast<int>(property) - static_cast<int>(TweenProperty::LocalPositionX);
            return TweenValue::Of(Axis(static_cast<Transform&>(target).localPosition(), axis));
        }
        case TweenProperty::Rotation:
            return TweenValue::Of(static_cast<Transform&>(target).rotation());
        case TweenProperty::LocalRotation:
            return TweenValue::Of(static_cast<Transform&>(target).localRotation());
        case TweenProperty::EulerRotation:
            return TweenValue::Of(static_cast<Transform&>(target).eulerAngles());
        case TweenProperty::LocalEulerRotation:
            return TweenValue::Of(static_cast<Transform&>(target).localEulerAngles());
        case TweenProperty::LocalScale:
            return TweenValue::Of(static_cast<Transform&>(target).localScale());
        case TweenProperty::SpriteColor:
            return TweenValue::Of(static_cast<SpriteRenderer&>(target).color);
        case TweenProperty::SpriteAlpha:
            // The alpha goes into the first float, not the fourth, because AsFloat looks for it
            // there on the way back.
            return TweenValue::Of(static_cast<SpriteRenderer&>(target).color.a);
        case TweenProperty::TextColor:
            return TweenValue::Of(static_cast<Text&>(target).color);
        case TweenProperty::TextAlpha:
            return TweenValue::Of(static_cast<Text&>(target).color.a);
        case TweenProperty::ImageColor:
            return TweenValue::Of(static_cast<Image&>(target).color);
        case TweenProperty::ImageAlpha:
            return TweenValue::Of(static_cast<Image&>(target).color.a);
        case TweenProperty::ImageFill:
            return TweenValue::Of(static_cast<Image&>(target).fillAmount);
        case TweenProperty::AnchoredPosition: {
            // Folds in any move made to the transform since the last layout.
            auto& rect = static_cast<RectTransform&>(target);
            rect.ApplyLayout();
            return TweenValue::Of(rect.anchoredPosition);
        }
        case TweenProperty::CameraSize:
            return TweenValue::Of(static_cast<Camera&>(target).orthographicSize);
        case TweenProperty::Custom:
            break;
    }
    return {};
}

// Mirrors ReadProperty case by case, so a new property needs a branch in both; left out of one, it
// would read as zeros or not be written.
void WriteProperty(TweenProperty property, Object& target, const TweenValue& value) {
    switch (property) {
        case TweenProperty::Position:
        case TweenProperty::Jump:
            static_cast<Transform&>(target).SetPosition(value.AsVec3());
            break;
        case TweenProperty::PositionX:
        case TweenProperty::PositionY:
        case TweenProperty::PositionZ: {
            auto& t = static_cast<Transform&>(target);
            int axis = static_cast<int>(property) - static_cast<int>(TweenProperty::PositionX);
            // The other two axes are read afresh at each write, so tweens on x and y of one
            // transform run side by side without undoing each other.
            t.SetPosition(WithAxis(t.position(), axis, value.AsFloat()));
            break;
        }
        case TweenProperty::LocalPosition:
        case TweenProperty::LocalJump:
            static_cast<Transform&>(target).SetLocalPosition(value.AsVec3());
            break;
        case TweenProperty::LocalPositionX:
        case TweenProperty::LocalPositionY:
        case TweenProperty::LocalPositionZ: {
            auto& t = static_cast<Transform&>(target);
            int axis = static_cast<int>(property) - static_cast<int>(TweenProperty::LocalPositionX);
            t.SetLocalPosition(WithAxis(t.localPosition(), axis, value.AsFloat()));
            break;
        }
        case TweenProperty::Rotation:
            static_cast<Transform&>(target).SetRotation(value.AsQuat());
            break;
        case TweenProperty::LocalRotation:
            static_cast<Transform&>(target).SetLocalRotation(value.AsQuat());
            break;
        case TweenProperty::EulerRotation:
            // The angles may lie beyond a full turn, such as 365 on the way from 350 to 10; the
            // last write is 10 itself.
            static_cast<Transform&>(target).SetEulerAngles(value.AsVec3());
            break;
        case TweenProperty::LocalEulerRotation:
            static_cast<Transform&>(target).SetLocalEulerAngles(value.AsVec3());
            break;
        case TweenProperty::LocalScale:
            static_cast<Transform&>(target).SetLocalScale(value.AsVec3());
            break;
        case TweenProperty::SpriteColor:
            static_cast<SpriteRenderer&>(target).color = value.AsColor();
            break;
        case TweenProperty::SpriteAlpha:
            // Leaves r, g and b alone, so a fade can run beside other changes to them. A tween of
            // the whole colour writes the alpha too, and then the one created later wins.
            static_cast<SpriteRenderer&>(target).color.a = value.AsFloat();
            break;
        case TweenProperty::TextColor:
            static_cast<Text&>(target).color = value.AsColor();
            break;
        case TweenProperty::TextAlpha:
            static_cast<Text&>(target).color.a = value.AsFloat();
            break;
        case TweenProperty::ImageColor:
            static_cast<Image&>(target).color = value.AsColor();
            break;
        case TweenProperty::ImageAlpha:
            static_cast<Image&>(target).color.a = value.AsFloat();
            break;
        case TweenProperty::ImageFill:
            static_cast<Image&>(target).fillAmount = value.AsFloat();
            break;
        case TweenProperty::AnchoredPosition: {
            // Laid out at once, so that what sits below the element follows in this frame.
            auto& rect = static_cast<RectTransform&>(target);
            rect.anchoredPosition = value.AsVec2();
            rect.ApplyLayout();
            break;
        }
        case TweenProperty::CameraSize:
            static_cast<Camera&>(target).orthographicSize = value.AsFloat();
            break;
        // Nothing to write here: the pool calls the caller's setter instead when there is one.
        case TweenProperty::Custom:
            break;
    }
}

}  // namespace ts
