/*
 * Walks the active scene and the kept objects and turns them into one JSON tree. DumpState writes
 * the run's frame and time, then DumpRoots starts a recursive DumpObject at each living root.
 * WriteStateFile builds the same tree and puts it in a file.
 */
#include "apps/scenario/state_dump.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "engine/render/text.h"

namespace ts {

namespace {

// Four decimals keep dumps stable across tiny rounding differences, and never "-0".
double Tidy(float v) {
    // 1.23456 becomes 1.2346.
    double rounded = std::round(static_cast<double>(v) * 1e4) / 1e4;
    // A value such as -0.00001 rounds to negative zero, which compares equal to 0 and is replaced
    // by plain 0.0.
    return rounded == 0 ? 0.0 : rounded;
}

// Recurses through the living children, so a destroyed object drops out together with everything
// below it.
Json DumpObject(const SceneObject& object) {
    Json out;
    out["name"] = object.name();
    out["active"] = object.activeSelf();
    out["activeInHierarchy"] = object.activeInHierarchy();
    Vec3 p = object.transform().position();
    out["position"] = {Tidy(p.x), Tidy(p.y), Tidy(p.z)};
    // Starting from an array makes an object without listed components show [] and not null.
    Json components = Json::array();
    for (const auto& component : object.components()) {
        if (!component->IsAlive()) continue;
        // A plain Transform is not a registered type; every object has one anyway.
        if (const TypeInfo* type = component->Type()) components.push_back(type->name);
    }
    out["components"] = components;
    if (const Text* text = object.GetComponent<Text>()) out["text"] = text->text;
    Json children = Json::array();
    for (const Transform* child : object.transform().children())
        if (child->object().IsAlive()) children.push_back(DumpObject(child->object()));
    // Unlike "components", the key is left out when there is nothing to list, which keeps leaf
    // objects short.
    if (!children.empty()) out["children"] = children;
    return out;
}

Json DumpRoots(const std::vector<Transform*>& roots) {
    Json out = Json::array();
    for (const Transform* root : roots)
        if (root->object().IsAlive()) out.push_back(DumpObject(root->object()));
    return out;
}

}  // namespace

Json DumpState(Engine& engine) {
    Json out;
    out["scene"] = engine.activeScene().name;
    out["frame"] = engine.frameCount();
    out["time"] = engine.time();
    out["objects"] = DumpRoots(engine.activeScene().roots);
    // Kept objects have a scene of their own, so they are listed apart from the active scene's
    // roots.
    out["kept"] = DumpRoots(engine.keptScene().roots);
    return out;
}

void WriteStateFile(Engine& engine, const std::filesystem::path& file) {
    // An existing file is emptied on opening, so a dump replaces the earlier one.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    out << DumpState(engine).dump(2) << '\n';
    // Output is buffered, so a full disk may show only when the buffer is written out; the flush
    // brings that error up here instead of losing it in the destructor.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace ts
