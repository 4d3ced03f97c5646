/*
 * Turns a press on the boy into a step of the level when id is the current step. isMouseDown is
 * set on the first accepted press and then blocks this component.
 */
#include "game/levels/level06/level_6_boy_hit.h"

#include "engine/core/describe.h"

namespace ts {

void Level_6_BoyHit::OnPointerPressed(const PointerEvent&) {
    if (!LevelScript::InputAllowed() || isMouseDown) return;
    if (id != level->totalSteps) return;
    isMouseDown = true;
    level->CheckSteps();
    ReportHintStep(myHintNumberValue);
}

void Level_6_BoyHit::Describe(Describer<Level_6_BoyHit>& d) {
    LevelCompanion::Describe(d);
    d.Field("myHintNumberValue", &Level_6_BoyHit::myHintNumberValue)
        .Field("id", &Level_6_BoyHit::id);
}

}  // namespace ts
