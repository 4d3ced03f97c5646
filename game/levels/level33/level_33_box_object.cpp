/*
 * Fails the level through the base's tap when isForDeath is set.
 */
#include "game/levels/level33/level_33_box_object.h"

namespace ts {

void Level_33_BoxObject::OnTapped() {
    // The base call comes first, so a step is counted before the failure starts.
    Level_33_ClickOpen::OnTapped();
    if (isForDeath) level->FailAfterScene(0);
}

}  // namespace ts
