/*
 * Turns a template path from scene data into hint lines. Read stores a template only after
 * CarriesHintText has found the script on its root, and Create relies on that check when it
 * dereferences GetComponent's result.
 */
#include "game/hud/hint_text_prefab.h"

#include "engine/core/scene_object.h"
#include "engine/resources/scene_data_error.h"
#include "game/hud/hint_text.h"

namespace ts {

namespace {

bool CarriesHintText(const Json& object) {
    auto scripts = object.find("scripts");
    if (scripts == object.end() || !scripts->is_array()) return false;
    for (const Json& script : *scripts) {
        auto type = script.find("type");
        if (type != script.end() && type->is_string() && type->get<std::string>() == "HintText")
            return true;
    }
    return false;
}

}  // namespace

// The asset is dereferenced without a test, so callers check the prefab's bool first, as
// BuildHintLines does.
HintText& HintTextPrefab::Create(Transform* parent) const {
    SceneObject& line = Instantiate(*asset, parent);
    // The codec checked the template's root, so the copy carries the script.
    return *line.GetComponent<HintText>();
}

void FieldCodec<HintTextPrefab>::Read(const Json& v, HintTextPrefab& out, LoadContext&) {
    // Cleared first, so neither a null nor a throw below leaves the template of an earlier read in
    // place.
    out.asset = nullptr;
    if (v.is_null()) return;
    if (!v.is_string()) detail::WrongType("template path or null", v);
    std::string path = v.get<std::string>();
    TemplatePtr asset;
    try {
        asset = Resources::LoadTemplate(path);
    } catch (const SceneDataError& e) {
        throw LoadError(e.what());
    }
    if (!asset->object.is_object() || !CarriesHintText(asset->object))
        throw LoadError("template \"" + path + "\" has no HintText script on its root");
    out.asset = std::move(asset);
}

}  // namespace ts
