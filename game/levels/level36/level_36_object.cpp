#include "game/levels/level36/level_36_object.h"

#include "game/core/object_groups.h"

namespace ts {

Level_36_Object::Level_36_Object() {
    dragSortingOrder = kHeldSortingOrder;
}

void Level_36_Object::OnFirstFrame() {
    DraggableItem::OnFirstFrame();
    ShowHeld(false);
}

// Also a release the level refuses (a clue is acted out) closes the drop target: the item
// stays held where it is, and its next drag and release go through the drop test.
void Level_36_Object::OnPointerReleased(const PointerEvent& event) {
    DraggableItem::OnPointerReleased(event);
    ShowHeld(false);
}

void Level_36_Object::OnDropAccepted(const RaycastHit2D&) {
    isPlaced = true;
    SetAllActive(onActions, true);
    ReportHintStep(myHintNumberValue);
    if (isStep && !onComplete.empty()) onComplete.Invoke();
    Invoke("Off", kOffDelay);
    SetAllActive(offActions, false);
}

void Level_36_Object::ShowHeld(bool held) {
    SetActive(myChildObj, held);
    if (myPanelCol) myPanelCol->SetEnabled(held);
}

void Level_36_Object::Describe(Describer<Level_36_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("isStep", &Level_36_Object::isStep)
        .Field("myChildObj", &Level_36_Object::myChildObj)
        .Field("myPanelCol", &Level_36_Object::myPanelCol)
        .Field("onActions", &Level_36_Object::onActions)
        .Field("offActions", &Level_36_Object::offActions)
        .Field("onComplete", &Level_36_Object::onComplete);
}

}  // namespace ts
