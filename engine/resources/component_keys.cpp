/*
 * Looks up scene-data keys in the shared key table, and turns the shape key a collider object
 * holds into the name of a component type.
 */
#include "engine/resources/component_keys.h"

namespace ts {

namespace {

struct ColliderShape {
    std::string_view key;
    std::string_view typeName;
};

constexpr ColliderShape kColliderShapes[] = {
    {"box", "BoxCollider2D"},
    {"circle", "CircleCollider2D"},
    {"polygon", "PolygonCollider2D"},
};

}  // namespace

const ComponentKey* FindComponentKey(std::string_view key) {
    for (const ComponentKey& k : kComponentKeys)
        if (k.key == key) return &k;
    return nullptr;
}

std::string_view ColliderTypeName(const Json& collider) {
    std::string_view found;
    for (const ColliderShape& shape : kColliderShapes) {
        if (!collider.contains(shape.key)) continue;
        // The loop keeps going after a match, so an object with both "box" and "circle" arrives
        // here with found already set and throws.
        if (!found.empty())
            throw LoadError("holds more than one of \"box\", \"circle\", \"polygon\"");
        found = shape.typeName;
    }
    if (found.empty()) throw LoadError("needs one of \"box\", \"circle\", \"polygon\"");
    return found;
}

}  // namespace ts
