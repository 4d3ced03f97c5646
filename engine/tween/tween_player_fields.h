#pragma once

#include <string>
#include <utility>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/core/scene_event.h"

namespace ts {

template <class T>
class Describer;

// The property a design-time tween drives, by its scene-data name. "color" and "alpha"
// reach the target's SpriteRenderer, Image or Text (the first it has, in that order).
enum class TweenPlayerProperty {
    None,
    Position,
    PositionX,
    PositionY,
    PositionZ,
    LocalPosition,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    Rotation,
    LocalRotation,
    Scale,
    Jump,
    LocalJump,
    Color,
    Alpha,
    Fill,
    AnchorPos,
    CameraSize,
};

template <>
struct EnumNames<TweenPlayerProperty> {
    static constexpr std::pair<const char*, TweenPlayerProperty> values[] = {
        {"position", TweenPlayerProperty::Position},
        {"positionX", TweenPlayerProperty::PositionX},
        {"positionY", TweenPlayerProperty::PositionY},
        {"positionZ", TweenPlayerProperty::PositionZ},
        {"localPosition", TweenPlayerProperty::LocalPosition},
        {"localPositionX", TweenPlayerProperty::LocalPositionX},
        {"localPositionY", TweenPlayerProperty::LocalPositionY},
        {"localPositionZ", TweenPlayerProperty::LocalPositionZ},
        {"rotation", TweenPlayerProperty::Rotation},
        {"localRotation", TweenPlayerProperty::LocalRotation},
        {"scale", TweenPlayerProperty::Scale},
        {"jump", TweenPlayerProperty::Jump},
        {"localJump", TweenPlayerProperty::LocalJump},
        {"color", TweenPlayerProperty::Color},
        {"alpha", TweenPlayerProperty::Alpha},
        {"fill", TweenPlayerProperty::Fill},
        {"anchorPos", TweenPlayerProperty::AnchorPos},
        {"cameraSize", TweenPlayerProperty::CameraSize},
    };
};

// A value as scene data writes it: a number, a list of two to four numbers, or a colour
// string. Its meaning comes from the property (a number for "rotation" is an angle about
// z, for "scale" an even scale, and so on).
struct TweenPlayerValue {
    float v[4] = {0, 0, 0, 0};
    int count = 0;  // 0: not given
    bool colour = false;

    static TweenPlayerValue Of(float f) { return {{f, 0, 0, 0}, 1, false}; }
    static TweenPlayerValue Of(Vec2 p) { return {{p.x, p.y, 0, 0}, 2, false}; }
    static TweenPlayerValue Of(Vec3 p) { return {{p.x, p.y, p.z, 0}, 3, false}; }
    static TweenPlayerValue Of(Color c) { return {{c.r, c.g, c.b, c.a}, 4, true}; }
    bool given() const { return count > 0; }
};

// An object path, kept until the design-time tween is built.
struct TweenPlayerTargetPath {
    std::string path;
};

// A scene event fired when each leg of the tween passes `at` seconds.
struct TweenPlayerEvent {
    float at = 0;
    SceneEvent call;
    static void Describe(Describer<TweenPlayerEvent>& d);
};

// The codecs of the value, property and target fields also ask for the tween to be built
// once every object of the file exists, so scene-data faults fail the load.
template <>
struct FieldCodec<TweenPlayerValue> {
    static std::string Name() { return "number, [x, y], [x, y, z], [r, g, b, a] or colour"; }
    static void Read(const Json& v, TweenPlayerValue& out, LoadContext& ctx);
};

template <>
struct FieldCodec<TweenPlayerProperty> {
    static std::string Name();
    static void Read(const Json& v, TweenPlayerProperty& out, LoadContext& ctx);
};

template <>
struct FieldCodec<TweenPlayerTargetPath> {
    static std::string Name() { return "object path"; }
    static void Read(const Json& v, TweenPlayerTargetPath& out, LoadContext& ctx);
};

}  // namespace ts
