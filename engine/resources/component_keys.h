#pragma once

#include <string_view>

#include "engine/core/type_info.h"

namespace ts {

// What one scene-data key of an object stands for.
enum class KeyKind {
    Transform,  // replaces the object's Transform ("rect")
    Component,  // one component
    List,       // a list of components of one type, one per entry
    Collider,   // one collider, its type chosen by the shape it holds
};

struct ComponentKey {
    std::string_view key;
    KeyKind kind;
    std::string_view typeName;  // empty for Collider
};

// Every component key of scene data. Components are added in this order, whatever order
// the file writes them in, so that an object's component list never depends on key order.
inline constexpr ComponentKey kComponentKeys[] = {
    {"rect", KeyKind::Transform, "RectTransform"},
    {"camera", KeyKind::Component, "Camera"},
    {"canvas", KeyKind::Component, "Canvas"},
    {"sprite", KeyKind::Component, "SpriteRenderer"},
    {"text", KeyKind::Component, "Text"},
    {"mask", KeyKind::Component, "SpriteMask"},
    {"particles", KeyKind::Component, "ParticleEffect"},
    {"image", KeyKind::Component, "Image"},
    {"button", KeyKind::Component, "Button"},
    {"scroll", KeyKind::Component, "ScrollView"},
    {"layout", KeyKind::Component, "LayoutGroup"},
    {"collider", KeyKind::Collider, ""},
    {"audio", KeyKind::Component, "AudioSource"},
    {"tweens", KeyKind::List, "TweenPlayer"},
    {"animator", KeyKind::Component, "Animator"},
};

const ComponentKey* FindComponentKey(std::string_view key);

// The collider type a "collider" value asks for: the one of "box", "circle" and "polygon"
// it holds. Throws LoadError unless it holds exactly one.
std::string_view ColliderTypeName(const Json& collider);

}  // namespace ts
