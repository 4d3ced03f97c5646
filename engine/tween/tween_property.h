#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/tween/tween_value.h"

namespace ts {

// Which property of which kind of target a tween drives.
enum class TweenProperty : std::uint8_t {
    Position,  // Transform, world
    PositionX,
    PositionY,
    PositionZ,
    LocalPosition,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    Rotation,  // to a quaternion, along the shortest arc
    LocalRotation,
    EulerRotation,  // to Euler angles, each turning the shorter way
    LocalEulerRotation,
    LocalScale,
    Jump,  // world position with hops on y
    LocalJump,
    SpriteColor,  // SpriteRenderer
    SpriteAlpha,
    TextColor,  // Text
    TextAlpha,
    ImageColor,  // Image
    ImageAlpha,
    ImageFill,
    AnchoredPosition,  // RectTransform
    CameraSize,        // Camera
    Custom,            // a getter and a setter given by the caller
};

// How the values between start and end are found.
enum class TweenBlend : std::uint8_t {
    Lerp,   // each component in a straight line
    Slerp,  // quaternions along the shortest arc
    Euler,  // Euler angles in a straight line, written as a rotation
    Jump,   // a straight line with hops added on y
};

TweenBlend BlendOf(TweenProperty property);
// How many of the four floats of a TweenValue the property uses.
int ComponentCount(TweenProperty property);

// `target` must be of the kind the property names (a Transform for the transform
// properties, a RectTransform for the anchored position, and so on).
TweenValue ReadProperty(TweenProperty property, Object& target);
void WriteProperty(TweenProperty property, Object& target, const TweenValue& value);

}  // namespace ts
