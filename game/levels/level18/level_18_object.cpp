/*
 * Passes a drop on the boy to Level_18: the haircut first if this is the trimmer, then the fall
 * with myItem and the hint number, which picks the voice. A press during a fall is answered with a
 * shake and a sound instead of a drag.
 */
#include "game/levels/level18/level_18_object.h"

#include "engine/core/describe.h"
#include "game/core/hint_step.h"
#include "game/core/item_shake.h"
#include "game/core/level_sound.h"

namespace ts {

Level_18_Object::Level_18_Object() {
    dragSortingOrder = kHeldOrder;
}

void Level_18_Object::OnPointerPressed(const PointerEvent& event) {
    if (RefusedOnlyForTheFall()) {
        ShakeInPlace(*this);
        PlayLevelSound(level->DragEndFail);
        return;
    }
    DraggableItem::OnPointerPressed(event);
}

bool Level_18_Object::RefusedOnlyForTheFall() const {
    return level && LevelScript::InputAllowed() && level->IsPlaying() && level->IsBusy() &&
           !isDrag && !isReturning && !isPlaced;
}

void Level_18_Object::OnDropAccepted(const RaycastHit2D&) {
    // Marks the thing as used before the level turns busy, so pressing it during its own fall
    // gives no shake.
    isPlaced = true;
    if (isTrimmer) level->Trimmer();
    level->ManInAction(myItem, myHintNumberValue);
    ReportHintStep(myHintNumberValue);
    PlayLevelSound(mySoundClip);
    Invoke("Off", kOffDelay);
}

void Level_18_Object::Describe(Describer<Level_18_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("myItem", &Level_18_Object::myItem)
        .Field("isTrimmer", &Level_18_Object::isTrimmer)
        .Field("mySoundClip", &Level_18_Object::mySoundClip);
}

}  // namespace ts
