#pragma once

#include <string>

#include "engine/core/field_codec.h"
#include "engine/resources/resources.h"

namespace ts {

class HintText;
class Transform;

// The template every hint line is made from: a resource ("UI/HintText") whose root object carries a
// HintText script. Scene data names it by its resource path, or null for none.
struct HintTextPrefab {
    TemplatePtr asset;

    explicit operator bool() const { return asset != nullptr; }
    // A new line below `parent` (the scene root when null), activated as the template says.
    HintText& Create(Transform* parent) const;
};

template <>
struct FieldCodec<HintTextPrefab> {
    static std::string Name() { return "template path"; }
    static void Read(const Json& v, HintTextPrefab& out, LoadContext& ctx);
};

}  // namespace ts
