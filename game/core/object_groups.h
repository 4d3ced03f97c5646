#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace ts {

// Switches a group of objects written in scene data on or off; entries that are missing or
// already destroyed are skipped, as every optional reference is.
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);

}  // namespace ts
