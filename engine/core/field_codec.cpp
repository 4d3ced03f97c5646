/*
 * Turns the JSON values of scene data into floats, rotations, colours and record fields. A
 * mismatch is thrown as a LoadError that says only what is wrong; callers on the way out put the
 * field key or list index in front, so a nested fault reads from the outermost name inwards.
 * Reading stops at the first fault, and targets filled before it keep their new values.
 */
#include "engine/core/field_codec.h"

#include <cstdio>

namespace ts {
namespace detail {

std::string JsonKind(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unknown value";
    }
}

void WrongType(const std::string& expected, const Json& got) {
    throw LoadError("expected " + expected + ", got " + JsonKind(got));
}

std::string IndexPrefix(size_t index) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "[%zu]: ", index);
    return buffer;
}

float ReadFloat(const Json& v) {
    if (!v.is_number()) WrongType("a number", v);
    return v.get<float>();
}

// Fills only as many elements as the list holds, so a caller that allows fewer than maxCount must
// set the rest beforehand.
void ReadFloats(const Json& v, float* out, size_t minCount, size_t maxCount, const char* what) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) WrongType(what, v);
    for (size_t i = 0; i < v.size(); ++i) out[i] = ReadFloat(v[i]);
}

}  // namespace detail

void FieldCodec<Quat>::Read(const Json& v, Quat& out, LoadContext&) {
    if (v.is_number()) {
        out = Quat::Euler(0, 0, v.get<float>());
        return;
    }
    Vec3 e;
    detail::ReadFloats(v, &e.x, 3, 3, Name().c_str());
    out = Quat::Euler(e);
}

void FieldCodec<Color>::Read(const Json& v, Color& out, LoadContext&) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        bool ok = false;
        if (s.size() == 7 && s[0] == '#')
            ok = std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3;
        else if (s.size() == 9 && s[0] == '#')
            ok = std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4;
        if (!ok) throw LoadError("\"" + s + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
        // "#FF8000" gives 255, 128, 0 and the preset alpha of 255, so about (1, 0.5, 0, 1).
        out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return;
    }
    float c[4] = {1, 1, 1, 1};
    detail::ReadFloats(v, c, 3, 4, "a colour (\"#RRGGBB\" or [r, g, b, a])");
    out = {c[0], c[1], c[2], c[3]};
}

void ReadRecordFields(const std::vector<FieldInfo>& fields, const std::string& typeName,
                      void* instance, const Json& v, LoadContext& ctx) {
    if (!v.is_object()) detail::WrongType(typeName, v);
    // Goes by the keys present, not by the fields: a field left out keeps the value the instance
    // already has, and a misspelt key fails instead of being ignored.
    for (auto it = v.begin(); it != v.end(); ++it) {
        const FieldInfo* field = nullptr;
        for (const auto& f : fields)
            if (f.name == it.key()) field = &f;
        if (!field) throw LoadError(typeName + " has no field \"" + it.key() + "\"");
        try {
            field->read(instance, it.value(), ctx);
        } catch (const LoadError& e) {
            // For a bad third element under "sizes" the list codec has already added its index,
            // giving "sizes: [2]: expected a number, got a string".
            throw LoadError(it.key() + ": " + e.what());
        }
    }
}

}  // namespace ts
