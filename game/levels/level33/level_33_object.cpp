#include "game/levels/level33/level_33_object.h"

#include "game/core/item_shake.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

Level_33_Object::Level_33_Object() {
    dragSortingOrder = kHeldSortingOrder;
}

bool Level_33_Object::CheckStepNumber() const {
    return !isStep || id == level->totalSteps;
}

void Level_33_Object::OnFirstFrame() {
    DraggableItem::OnFirstFrame();
    SetPanelColliderEnabled(false);
}

bool Level_33_Object::LevelAllows(DragPhase) const {
    return level->IsIdle() && CheckStepNumber();
}

bool Level_33_Object::RefusedOnlyForItsTurn() const {
    return LevelScript::InputAllowed() && level->IsIdle() && !CheckStepNumber() && !isDrag &&
           !isReturning && !isPlaced;
}

void Level_33_Object::OnPointerPressed(const PointerEvent& event) {
    if (RefusedOnlyForItsTurn()) {
        ShakeInPlace(*this);
        PlayLevelSound(level->DragEndFail);
        return;
    }
    DraggableItem::OnPointerPressed(event);
}

void Level_33_Object::OnPickedUp() {
    SetPanelColliderEnabled(true);
}

// Let go out of its turn, it stays as it is, drop target and all. Any other release ends
// with its drop target closed again, also one the input gate refused while it was held.
void Level_33_Object::OnPointerReleased(const PointerEvent& event) {
    if (LevelScript::InputAllowed() && level->IsIdle() && !CheckStepNumber()) return;
    DraggableItem::OnPointerReleased(event);
    SetPanelColliderEnabled(false);
}

// It is not moved onto its place: onActions show it there.
void Level_33_Object::OnDropAccepted(const RaycastHit2D&) {
    isPlaced = true;
    SetAllActive(onActions, true);
    ReportHintStep(myHintNumberValue);
    if (isStep) level->StepCompleted();
    PlayLevelSound(mySoundClip ? mySoundClip : level->DragEndSuccess);
    Invoke("Off", kOffDelay);
    SetAllActive(offActions, false);
}

void Level_33_Object::SetPanelColliderEnabled(bool enabled) {
    if (myPanelCol) myPanelCol->SetEnabled(enabled);
}

void Level_33_Object::Describe(Describer<Level_33_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("id", &Level_33_Object::id)
        .Field("isStep", &Level_33_Object::isStep)
        .Field("mySoundClip", &Level_33_Object::mySoundClip)
        .Field("myPanelCol", &Level_33_Object::myPanelCol)
        .Field("onActions", &Level_33_Object::onActions)
        .Field("offActions", &Level_33_Object::offActions);
}

}  // namespace ts
