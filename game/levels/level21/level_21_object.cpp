/*
 * Lets an item change the room when it is dropped in its place. Its drop zone, and the dog look if
 * it has one, come on with the pick-up; the zone goes off at the release, the look only once the
 * item is back. An accepted drop counts the step if it is one, switches the pictures and restarts
 * the help.
 */
#include "game/levels/level21/level_21_object.h"

#include "engine/core/describe.h"
#include "game/core/hint_step.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

Level_21_Object::Level_21_Object() {
    dragSortingOrder = kHeldSortingOrder;
}

void Level_21_Object::OnFirstFrame() {
    DraggableItem::OnFirstFrame();
    SetZoneEnabled(false);
    SetActive(dogObject, false);
}

void Level_21_Object::OnPickedUp() {
    SetZoneEnabled(true);
    // Without this test an item that has no dogObject would hide its own sprite and show nothing
    // instead.
    if (dogObject) ShowDogLook(true);
}

void Level_21_Object::OnPointerReleased(const PointerEvent& event) {
    DraggableItem::OnPointerReleased(event);
    SetZoneEnabled(false);
}

void Level_21_Object::OnReturnFinished() {
    if (dogObject) ShowDogLook(false);
}

// The dog look stays on a taken item: the item goes a moment later anyway.
void Level_21_Object::OnDropAccepted(const RaycastHit2D&) {
    isPlaced = true;
    if (isUseForStep) level->StepCompleted();
    ReportHintStep(myHintNumberValue);
    PlayLevelSound(mySoundClip ? mySoundClip : level->DragEndSuccess);
    SetAllActive(onObjs, true);
    // The off list comes second, so an object in both lists ends up off.
    SetAllActive(offObjs, false);
    // Items that count no step restart the help too.
    level->BubbleStatus();
    Invoke("Off", kOffDelay);
}

void Level_21_Object::SetZoneEnabled(bool enabled) {
    if (myPanelCol) myPanelCol->SetEnabled(enabled);
}

void Level_21_Object::ShowDogLook(bool show) {
    if (myRenderer) myRenderer->SetEnabled(!show);
    SetActive(dogObject, show);
}

void Level_21_Object::Describe(Describer<Level_21_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("isUseForStep", &Level_21_Object::isUseForStep)
        .Field("id", &Level_21_Object::id)
        .Field("mySoundClip", &Level_21_Object::mySoundClip)
        .Field("myPanelCol", &Level_21_Object::myPanelCol)
        .Field("offObjs", &Level_21_Object::offObjs)
        .Field("onObjs", &Level_21_Object::onObjs)
        .Field("dogObject", &Level_21_Object::dogObject);
}

}  // namespace ts
