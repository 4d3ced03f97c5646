/*
 * Handles one draggable item of level 12, from press to drop. A press the level refuses ends in a
 * shake and a sound, and any other goes on to DraggableItem; an accepted drop is passed to the
 * level's ManMoveOnObject, which moves the man.
 */
#include "game/levels/level12/level_12_object.h"

#include "engine/core/describe.h"
#include "game/core/item_shake.h"
#include "game/core/level_sound.h"

namespace ts {

void Level_12_Object::OnPointerPressed(const PointerEvent& event) {
    if (RefusedByTheLevel()) {
        ShakeInPlace(*this, kShakeReach);
        PlayLevelSound(level->DragEndFail);
        return;
    }
    DraggableItem::OnPointerPressed(event);
}

// The level pointer is tested first because LevelAllows uses it unchecked.
bool Level_12_Object::RefusedByTheLevel() const {
    return level && LevelScript::InputAllowed() && !isDrag && !isReturning && !isPlaced &&
           !LevelAllows(DragPhase::Press);
}

// A win or a death blocks nothing by itself: the man stays busy after a trap.
bool Level_12_Object::LevelAllows(DragPhase) const {
    // A trap is still refused with 4 steps done and is free from the fifth on.
    return !level->IsBusy() && !(isForDeath && level->TrapsLocked());
}

void Level_12_Object::OnDropAccepted(const RaycastHit2D&) {
    // Once placed, the item no longer answers a press with the refusal shake while it waits to
    // vanish.
    isPlaced = true;
    level->ManMoveOnObject(myFeetObject, isForDeath, isFreeze, myHintNumberValue);
    ReportHintStep(myHintNumberValue);
    if (!isForDeath) PlayLevelSound(level->DragEndSuccess);
    if (mySoundClip) PlayLevelSound(mySoundClip);
    Invoke("Off", kOffDelay);
}

void Level_12_Object::Describe(Describer<Level_12_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("is_allowed_to_return", &Level_12_Object::is_allowed_to_return)
        .Field("myFeetObject", &Level_12_Object::myFeetObject)
        .Field("isForDeath", &Level_12_Object::isForDeath)
        .Field("isFreeze", &Level_12_Object::isFreeze)
        .Field("mySoundClip", &Level_12_Object::mySoundClip);
}

}  // namespace ts
