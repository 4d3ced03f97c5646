/*
 * Switches scene objects on or off through references, testing each one before it is used.
 */
#include "game/core/object_groups.h"

namespace ts {

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) SetActive(object, active);
}

}  // namespace ts
