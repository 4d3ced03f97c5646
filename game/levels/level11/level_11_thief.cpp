/*
 * Turns a tap on a thief into a catch when input is allowed.
 */
#include "game/levels/level11/level_11_thief.h"

#include "engine/core/describe.h"
#include "engine/core/scene_object.h"
#include "game/core/level_sound.h"

namespace ts {

void Level_11_Thief::OnPointerPressed(const PointerEvent&) {
    if (!LevelScript::InputAllowed()) return;
    level->ShowCaughtThiefs();
    ReportHintStep(myHintNumberValue);
    PlayLevelSound(level->clickClip);
    // Hidden last, once the catch, hint and sound are dealt with; this also keeps him from being
    // tapped again.
    object().SetActive(false);
}

void Level_11_Thief::Describe(Describer<Level_11_Thief>& d) {
    LevelCompanion::Describe(d);
    d.Field("myHintNumberValue", &Level_11_Thief::myHintNumberValue);
}

}  // namespace ts
