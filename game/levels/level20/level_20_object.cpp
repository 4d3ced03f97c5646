/*
 * Hands a dropped item to the man and then removes it, while a press that comes during a lift is
 * answered with a shake and the refusal sound instead of a drag.
 */
#include "game/levels/level20/level_20_object.h"

#include "engine/core/describe.h"
#include "game/core/hint_step.h"
#include "game/core/item_shake.h"
#include "game/core/level_sound.h"

namespace ts {

Level_20_Object::Level_20_Object() {
    dragSortingOrder = kHeldSortingOrder;
}

void Level_20_Object::OnPointerPressed(const PointerEvent& event) {
    if (RefusedOnlyWhileLifting()) {
        // Returning from here keeps the base from seeing the press at all.
        ShakeInPlace(*this);
        PlayLevelSound(level->DragEndFail);
        return;
    }
    DraggableItem::OnPointerPressed(event);
}

bool Level_20_Object::RefusedOnlyWhileLifting() const {
    // The last three flags leave out an item that is held, on its way back or already taken.
    return level && LevelScript::InputAllowed() && level->IsPlaying() && level->IsBusy() &&
           !isDrag && !isReturning && !isPlaced;
}

void Level_20_Object::OnDropAccepted(const RaycastHit2D&) {
    isPlaced = true;
    level->ManInAction(myItem, isForDeath, myHintNumberValue);
    ReportHintStep(myHintNumberValue);
    PlayLevelSound(level->DragEndSuccess);
    Invoke("Off", kOffDelay);
}

void Level_20_Object::Describe(Describer<Level_20_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("myItem", &Level_20_Object::myItem).Field("isForDeath", &Level_20_Object::isForDeath);
}

}  // namespace ts
