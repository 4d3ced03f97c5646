#include "game/levels/level35/level_35_object.h"

#include "game/core/item_shake.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

void Level_35_Object::OnFirstFrame() {
    DraggableItem::OnFirstFrame();
    SetPanelEnabled(false);
}

bool Level_35_Object::LevelAllows(DragPhase) const {
    return level->IsIdle();
}

bool Level_35_Object::RefusedOnlyWhileBusy() const {
    return LevelScript::InputAllowed() && level->IsPlaying() && level->IsBusy() && !isDrag &&
           !isReturning && !isPlaced;
}

void Level_35_Object::OnPointerPressed(const PointerEvent& event) {
    if (RefusedOnlyWhileBusy()) {
        ShakeInPlace(*this);
        PlayLevelSound(level->DragEndFail);
        return;
    }
    DraggableItem::OnPointerPressed(event);
}

void Level_35_Object::OnPickedUp() {
    SetPanelEnabled(true);
}

// A release the level refuses leaves the thing held, drop target and all; a taken one, on
// its place or back where it lay, closes the drop target.
void Level_35_Object::OnPointerReleased(const PointerEvent& event) {
    const bool held = isDrag;
    DraggableItem::OnPointerReleased(event);
    if (held && !isDrag) SetPanelEnabled(false);
}

// It is not moved onto her: its picture there (myItem) or onActions show where it went.
void Level_35_Object::OnDropAccepted(const RaycastHit2D&) {
    isPlaced = true;
    if (isSimpleObject) {
        SetAllActive(onActions, true);
        SetAllActive(offActions, false);
    } else {
        level->GirlInAction(myItem, isForDeath, isDeathRock, myHintNumberValue);
    }
    ReportHintStep(myHintNumberValue);
    PlayLevelSound(mySoundClip ? mySoundClip : level->DragEndSuccess);
    Invoke("Off", kOffDelay);
}

void Level_35_Object::SetPanelEnabled(bool enabled) {
    if (myPanel) myPanel->SetEnabled(enabled);
}

void Level_35_Object::Describe(Describer<Level_35_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("isSimpleObject", &Level_35_Object::isSimpleObject)
        .Field("myPanel", &Level_35_Object::myPanel)
        .Field("myItem", &Level_35_Object::myItem)
        .Field("isForDeath", &Level_35_Object::isForDeath)
        .Field("isDeathRock", &Level_35_Object::isDeathRock)
        .Field("mySoundClip", &Level_35_Object::mySoundClip)
        .Field("onActions", &Level_35_Object::onActions)
        .Field("offActions", &Level_35_Object::offActions);
}

}  // namespace ts
