/*
 * Turns a tap on a classroom object into a step of the level, the first action of a hint, or both.
 */
#include "game/levels/level08/level_8_click_open.h"

#include "engine/core/describe.h"
#include "game/core/object_groups.h"

namespace ts {

AudioClipPtr Level_8_ClickOpen::TapClip() const {
    return mySoundClip2 ? mySoundClip2 : level->clickClip;
}

void Level_8_ClickOpen::OnTapped() {
    if (isStep) {
        level->CheckStep(id, level->GetRandomAvailableStudent(), myOffActions, myHintNumberValue);
        SetAllActive(myActions, true);
    }
    // Runs for step targets too; it has no effect unless NotStrp_id is the two-action hint now
    // under help. The step above has by then cleared any finished first action of its own hint.
    level->FirstActionDone(NotStrp_id);
}

void Level_8_ClickOpen::Describe(Describer<Level_8_ClickOpen>& d) {
    TapTarget::Describe(d);
    d.Field("isStep", &Level_8_ClickOpen::isStep)
        .Field("id", &Level_8_ClickOpen::id)
        .Field("NotStrp_id", &Level_8_ClickOpen::NotStrp_id)
        .Field("myActions", &Level_8_ClickOpen::myActions)
        .Field("myOffActions", &Level_8_ClickOpen::myOffActions)
        .Field("mySoundClip2", &Level_8_ClickOpen::mySoundClip2);
}

}  // namespace ts
