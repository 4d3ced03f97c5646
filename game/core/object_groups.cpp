#include "game/core/object_groups.h"

namespace ts {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& o : objects)
        if (o) o->SetActive(active);
}

}  // namespace ts
