#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace ts {

// True for "Room/Cabinet" and "/Room/Cabinet", false for a bare name.
bool IsObjectPath(const std::string& name);

// The object a scenario names. A path ("/Room/Cabinet", or "Room/Cabinet": both start at
// the scene root) may reach inactive objects; a bare name is the one active object of that
// name. Throws std::runtime_error saying what matched instead.
SceneObject& FindScenarioObject(Engine& engine, const std::string& name);

// Every object of that name or at that path, active or not.
std::vector<SceneObject*> FindScenarioCandidates(Engine& engine, const std::string& name);

// "/A/B, /C/B" for messages.
std::string JoinPaths(const std::vector<SceneObject*>& objects);

}  // namespace ts
