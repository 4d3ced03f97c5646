/*
 * Takes a drop target out of play by deactivating its scene object.
 */
#include "game/core/drop_target.h"

#include "engine/core/scene_object.h"

namespace ts {

void DropTargetBase::Off() {
    object().SetActive(false);
}

}  // namespace ts
