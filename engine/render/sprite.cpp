/*
 * Reads sprites from scene data, checks emoji codes and gives a sprite its display name. A string
 * is taken as an emoji code; an object is read key by key, with errors reported as LoadError.
 */
#include "engine/render/sprite.h"

#include <cctype>

namespace ts {

std::string Sprite::name() const {
    if (!emoji.empty()) return emoji;
    // SpriteShape::None has no entry in the table, so it falls through to the empty name.
    for (const auto& [shapeName, value] : EnumNames<SpriteShape>::values)
        if (value == shape) return shapeName;
    return "";
}

void CheckEmojiCode(const std::string& code) {
    size_t digits = 0;
    bool ok = !code.empty();
    for (char c : code) {
        if (c == '-') {
            // A '-' needs digits before it, and the test after the loop needs digits behind it, so
            // "-1F9E6" and "1F9E6-" both fail.
            ok = ok && digits > 0;
            digits = 0;
        } else {
            ok = ok && std::isxdigit(static_cast<unsigned char>(c)) && ++digits <= 6;
        }
    }
    if (!ok || digits == 0)
        throw LoadError("\"" + code + "\" is not an emoji code (hex code points joined by '-')");
}

void FieldCodec<Sprite>::Read(const Json& v, Sprite& out, LoadContext& ctx) {
    // Starting from a fresh sprite gives defaults to the fields the data leaves out.
    out = Sprite();
    if (v.is_string()) {
        FieldCodec<std::string>::Read(v, out.emoji, ctx);
        CheckEmojiCode(out.emoji);
        return;
    }
    if (!v.is_object()) detail::WrongType(Name(), v);
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& key = it.key();
        if (key != "emoji" && key != "shape" && key != "radius" && key != "color2")
            throw LoadError("a sprite has no field \"" + key + "\"");
        // The catch puts the key in front of the message, so the error says which part of the
        // sprite failed.
        try {
            if (key == "emoji") {
                FieldCodec<std::string>::Read(it.value(), out.emoji, ctx);
                CheckEmojiCode(out.emoji);
            } else if (key == "shape") {
                FieldCodec<SpriteShape>::Read(it.value(), out.shape, ctx);
            } else if (key == "radius") {
                FieldCodec<float>::Read(it.value(), out.radius, ctx);
            } else {
                FieldCodec<Color>::Read(it.value(), out.color2, ctx);
            }
        } catch (const LoadError& e) {
            throw LoadError(key + ": " + e.what());
        }
    }
    // Checked after the loop because the two keys may come in either order.
    if (!out.emoji.empty() && out.shape != SpriteShape::None)
        throw LoadError("a sprite is an emoji or a shape, not both");
}

}  // namespace ts
