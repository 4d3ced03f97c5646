#pragma once

#include <string>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"

namespace ts {

enum class SpriteShape { None, Rect, RoundRect, Circle, Gradient };

template <>
struct EnumNames<SpriteShape> {
    static constexpr std::pair<const char*, SpriteShape> values[] = {
        {"rect", SpriteShape::Rect},
        {"roundrect", SpriteShape::RoundRect},
        {"circle", SpriteShape::Circle},
        {"gradient", SpriteShape::Gradient},
    };
};

// A picture: an emoji from the baked atlas, or a simple shape. The emoji code is kept
// exactly as scene data writes it, because levels show sprite names as text.
struct Sprite {
    std::string emoji;  // hex code points joined by '-': "1F9E6", "1F468-200D-1F373"
    SpriteShape shape = SpriteShape::None;
    float radius = 0;  // roundrect corners, in the units of the size it is drawn at
    // A gradient runs from the colour it is drawn with at the top to color2 at the bottom.
    Color color2 = Color::White();

    // The emoji code as written, else the shape's scene name; empty for no picture.
    std::string name() const;
    bool empty() const { return emoji.empty() && shape == SpriteShape::None; }
    bool operator==(const Sprite&) const = default;
};

// Throws LoadError unless `code` is hex code points (1 to 6 digits) joined by '-'.
void CheckEmojiCode(const std::string& code);

// A sprite field of a script: an emoji code ("1F62D"), or an object with "emoji" or
// "shape", "radius" and "color2".
template <>
struct FieldCodec<Sprite> {
    static std::string Name() { return "emoji code or { emoji | shape, radius, color2 }"; }
    static void Read(const Json& v, Sprite& out, LoadContext& ctx);
};

}  // namespace ts
