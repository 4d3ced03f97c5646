/*
 * Walks up the parent chain to the first live renderer, whether or not its object is active.
 */
#include "engine/core/renderer.h"

#include "engine/core/scene_object.h"

namespace ts {

int EffectiveSortingOrder(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parentObject())
        if (const Renderer* r = o->GetComponent<Renderer>()) return r->sortingOrder;
    return 0;
}

}  // namespace ts
