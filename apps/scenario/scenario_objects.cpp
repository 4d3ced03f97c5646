/*
 * Resolves the object names written in a scenario against the engine's scene, as paths when they
 * hold a slash and as bare names otherwise. One lookup demands a single object and throws; the
 * other returns whatever matches, so an empty result is a valid answer there.
 */
#include "apps/scenario/scenario_objects.h"

#include <stdexcept>

namespace ts {

bool IsObjectPath(const std::string& name) {
    return name.find('/') != std::string::npos;
}

std::string JoinPaths(const std::vector<SceneObject*>& objects) {
    std::string paths;
    for (SceneObject* o : objects) paths += (paths.empty() ? "" : ", ") + o->Path();
    return paths;
}

std::vector<SceneObject*> FindScenarioCandidates(Engine& engine, const std::string& name) {
    if (IsObjectPath(name)) {
        SceneObject* found = engine.FindByPath(name);
        if (!found) return {};
        return {found};
    }
    return engine.FindAllByName(name, true);
}

SceneObject& FindScenarioObject(Engine& engine, const std::string& name) {
    if (IsObjectPath(name)) {
        SceneObject* found = engine.FindByPath(name);
        if (!found) throw std::runtime_error("no object at \"" + name + "\"");
        return *found;
    }
    std::vector<SceneObject*> active = engine.FindAllByName(name);
    if (active.size() == 1) return *active[0];
    if (active.size() > 1)
        throw std::runtime_error(std::to_string(active.size()) + " active objects are named \"" +
                                 name + "\": " + JoinPaths(active) + " (write a path)");
    // Reached only when no active object has the name, so whatever this wider search finds is
    // inactive and can be listed as such in the message.
    std::vector<SceneObject*> all = engine.FindAllByName(name, true);
    if (all.empty()) throw std::runtime_error("no object named \"" + name + "\"");
    throw std::runtime_error("no active object named \"" + name +
                             "\" (inactive: " + JoinPaths(all) + ")");
}

}  // namespace ts
