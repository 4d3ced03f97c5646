#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace ts {

// Switches an object written in scene data on or off; one that is missing or already
// destroyed is skipped, as every optional reference is.
void SetActive(const Ref<SceneObject>& object, bool active);

// The same for a group of objects, in order.
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);

}  // namespace ts
