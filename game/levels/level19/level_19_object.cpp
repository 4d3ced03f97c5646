/*
 * Takes an item of this level from pick-up to hand-over. The pick-up turns its drop zone on and
 * the release turns it off again. An accepted drop goes to one of three level calls, chosen by two
 * flags, and then come the hint step, the sound and the delayed removal.
 */
#include "game/levels/level19/level_19_object.h"

#include "engine/core/describe.h"
#include "game/core/hint_step.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

Level_19_Object::Level_19_Object() {
    dragSortingOrder = kHeldSortingOrder;
}

void Level_19_Object::OnFirstFrame() {
    DraggableItem::OnFirstFrame();
    SetZoneEnabled(false);
}

void Level_19_Object::OnPickedUp() {
    SetZoneEnabled(true);
}

void Level_19_Object::OnPointerReleased(const PointerEvent& event) {
    // The base handles the release while the zone is still on, so the drop can find it.
    DraggableItem::OnPointerReleased(event);
    SetZoneEnabled(false);
}

void Level_19_Object::OnDropAccepted(const RaycastHit2D&) {
    isPlaced = true;
    // isScene_1 outranks isBoy: with both set, the item is only put in place.
    if (isScene_1) {
        SetActive(myItem, true);
        level->CheckScene_1(myHintNumberValue);
    } else if (isBoy) {
        level->ManInAction(myItem, myHintNumberValue);
    } else {
        level->GirlInAction(myItem, myHintNumberValue);
    }
    ReportHintStep(myHintNumberValue);
    PlayLevelSound(mySoundClip ? mySoundClip : level->DragEndSuccess);
    Invoke("Off", kOffDelay);
}

void Level_19_Object::SetZoneEnabled(bool enabled) {
    if (myPanelCol) myPanelCol->SetEnabled(enabled);
}

void Level_19_Object::Describe(Describer<Level_19_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("myItem", &Level_19_Object::myItem)
        .Field("isScene_1", &Level_19_Object::isScene_1)
        .Field("mySoundClip", &Level_19_Object::mySoundClip)
        .Field("myPanelCol", &Level_19_Object::myPanelCol)
        .Field("isBoy", &Level_19_Object::isBoy);
}

}  // namespace ts
