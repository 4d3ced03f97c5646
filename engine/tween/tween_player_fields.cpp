/*
 * Reads the value, property and target fields of a design-time tween from JSON. Each Read stores
 * its result and then hands the field's address to TweenPlayer::BuildAtLoad, which finds the
 * owning player by it, so `out` must be the player's own member and not a copy.
 */
#include "engine/tween/tween_player_fields.h"

#include "engine/tween/tween_player.h"

namespace ts {

void FieldCodec<TweenPlayerValue>::Read(const Json& v, TweenPlayerValue& out, LoadContext& ctx) {
    // Clears old contents, so a list of two leaves v[2] and v[3] at 0.
    out = {};
    if (v.is_number()) {
        out = TweenPlayerValue::Of(v.get<float>());
    } else if (v.is_string()) {
        Color c;
        FieldCodec<Color>::Read(v, c, ctx);
        out = TweenPlayerValue::Of(c);
    } else {
        // `colour` stays false even for four numbers; only a string sets it.
        detail::ReadFloats(v, out.v, 2, 4, Name().c_str());
        out.count = static_cast<int>(v.size());
    }
    TweenPlayer::BuildAtLoad(&out, ctx);
}

std::string FieldCodec<TweenPlayerProperty>::Name() {
    std::string names;
    for (const auto& [name, value] : EnumNames<TweenPlayerProperty>::values)
        names += (names.empty() ? "" : " | ") + std::string(name);
    return names;
}

void FieldCodec<TweenPlayerProperty>::Read(const Json& v, TweenPlayerProperty& out,
                                           LoadContext& ctx) {
    if (!v.is_string()) detail::WrongType(Name(), v);
    std::string name = v.get<std::string>();
    bool known = false;
    for (const auto& [n, value] : EnumNames<TweenPlayerProperty>::values)
        if (name == n) {
            out = value;
            known = true;
        }
    // "none" is refused too, as the table has no entry for None.
    if (!known) throw LoadError("\"" + name + "\" is not one of " + Name());
    TweenPlayer::BuildAtLoad(&out, ctx);
}

void FieldCodec<TweenPlayerTargetPath>::Read(const Json& v, TweenPlayerTargetPath& out,
                                             LoadContext& ctx) {
    FieldCodec<std::string>::Read(v, out.path, ctx);
    if (out.path.empty()) throw LoadError("empty object path");
    TweenPlayer::BuildAtLoad(&out, ctx);
}

}  // namespace ts
