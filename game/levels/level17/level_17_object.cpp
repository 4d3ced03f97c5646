/*
 * Takes a kitchen item from press to drop. A press is answered with a shake and a sound when the
 * busy chef is the sole obstacle; otherwise the base drag takes over. An accepted drop starts
 * either the smoking or the handling in Level_17, then reports the hint step.
 */
#include "game/levels/level17/level_17_object.h"

#include "engine/core/describe.h"
#include "game/core/item_shake.h"
#include "game/core/level_sound.h"

namespace ts {

Level_17_Object::Level_17_Object() {
    dragSortingOrder = kHeldOrder;
}

bool Level_17_Object::IsAllowed() const {
    // The comparison is strict: with kStepsBeforeBomb at 4, a bomb is refused at 4 steps and
    // allowed at 5.
    return !isForDeath || level->totalSteps > Level_17::kStepsBeforeBomb;
}

void Level_17_Object::OnPointerPressed(const PointerEvent& event) {
    if (RefusedOnlyForTheBusyChef()) {
        ShakeInPlace(*this);
        PlayLevelSound(level->DragEndFail);
        return;
    }
    DraggableItem::OnPointerPressed(event);
}

bool Level_17_Object::RefusedOnlyForTheBusyChef() const {
    return level && LevelScript::InputAllowed() && level->IsPlaying() && level->IsBusy() &&
           IsAllowed() && !isDrag && !isReturning && !isPlaced;
}

bool Level_17_Object::LevelAllows(DragPhase) const {
    return LevelIsIdle() && IsAllowed();
}

void Level_17_Object::OnDropAccepted(const RaycastHit2D&) {
    // Set before the chef gets busy, so pressing this item again during its own action gives no
    // shake.
    isPlaced = true;
    if (isCigar)
        level->ManInCigar();
    else
        level->ManInAction(upHand_Item, breakHand_Item, isForDeath, isBreak);
    ReportHintStep(myHintNumberValue);
    PlayLevelSound(mySoundClip);
    Invoke("Off", kOffDelay);
}

void Level_17_Object::Describe(Describer<Level_17_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("isBreak", &Level_17_Object::isBreak)
        .Field("isForDeath", &Level_17_Object::isForDeath)
        .Field("isCigar", &Level_17_Object::isCigar)
        .Field("upHand_Item", &Level_17_Object::upHand_Item)
        .Field("breakHand_Item", &Level_17_Object::breakHand_Item)
        .Field("mySoundClip", &Level_17_Object::mySoundClip);
}

}  // namespace ts
