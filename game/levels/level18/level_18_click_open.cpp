/*
 * A tap on the deadly object loses the level through FailAfterScene; on others OnTapped adds
 * nothing.
 */
#include "game/levels/level18/level_18_click_open.h"

#include "engine/core/describe.h"

namespace ts {

void Level_18_ClickOpen::OnTapped() {
    if (isForDeath) level->FailAfterScene(0);
}

void Level_18_ClickOpen::Describe(Describer<Level_18_ClickOpen>& d) {
    TapTarget::Describe(d);
    d.Field("isForDeath", &Level_18_ClickOpen::isForDeath);
}

}  // namespace ts
