/*
 * Turns a tap on a room object into a request to the level. LevelAllows filters the tap by the
 * level's state, then OnTapped hands over the object itself, and a timer plays the voice line
 * later, however the flight goes.
 */
#include "game/levels/level14/level_14_click_open.h"

#include "engine/core/describe.h"
#include "game/core/level_sound.h"

namespace ts {

// With kStepsBeforeTrap at 4, a trap is refused while totalSteps is 4 and can be tapped from 5 on.
bool Level_14_ClickOpen::LevelAllows() const {
    return !level->IsBusy() && !(useForDeath && level->TrapLocked());
}

void Level_14_ClickOpen::OnTapped() {
    if (girlItem) ++level->girlItems;
    if (useForStep)
        level->ThiefInAction(Ref<SceneObject>(&object()), boxSprite, useForDeath,
                             myHintNumberValue);
    Invoke("_Voice", _voiceOverWait);
}

void Level_14_ClickOpen::_Voice() {
    if (_voiceOver) PlayLevelSound(_voiceOver);
}

void Level_14_ClickOpen::Describe(Describer<Level_14_ClickOpen>& d) {
    TapTarget::Describe(d);
    d.Field("useForStep", &Level_14_ClickOpen::useForStep)
        .Field("boxSprite", &Level_14_ClickOpen::boxSprite)
        .Field("useForDeath", &Level_14_ClickOpen::useForDeath)
        .Field("girlItem", &Level_14_ClickOpen::girlItem)
        .Field("_voiceOver", &Level_14_ClickOpen::_voiceOver)
        .Field("_voiceOverWait", &Level_14_ClickOpen::_voiceOverWait)
        .Method("_Voice", &Level_14_ClickOpen::_Voice);
}

}  // namespace ts
