#include "game/levels/level06/level_6_boy_hit.h"

#include "engine/core/describe.h"
#include "game/hud/ui_manager.h"

namespace ts {

void Level_6_BoyHit::OnPointerPressed(const PointerEvent&) {
    if (!UIManager::Instance()->DetectInput() || isMouseDown || !level) return;
    if (id != level->totalSteps) return;
    isMouseDown = true;
    level->CheckSteps();
    ReportHintStep(myHintNumberValue);
}

void Level_6_BoyHit::Describe(Describer<Level_6_BoyHit>& d) {
    d.Field("myHintNumberValue", &Level_6_BoyHit::myHintNumberValue)
        .Field("level", &Level_6_BoyHit::level)
        .Field("id", &Level_6_BoyHit::id);
}

}  // namespace ts
