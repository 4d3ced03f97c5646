/*
 * Handles one draggable item of level 13, from press to drop. A press during the boy's action is
 * answered with a shake, and others go on to DraggableItem; an accepted drop goes to ManTieGirl
 * with the item's flags, which choose between bite, dig and tie.
 */
#include "game/levels/level13/level_13_object.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/log/log.h"
#include "game/core/item_shake.h"
#include "game/core/level_sound.h"

namespace ts {

void Level_13_Object::OnFirstFrame() {
    DraggableItem::OnFirstFrame();
    // Without its tie the girl would be tied with nothing to show for it.
    if (!isForDeath && !ishovel && !myTie)
        Log::Error("Level_13_Object " + object().Path() + ": a tying thing needs myTie");
}

void Level_13_Object::OnPointerPressed(const PointerEvent& event) {
    if (RefusedForTheBusyBoy()) {
        ShakeInPlace(*this);
        PlayLevelSound(level->DragEndFail);
        return;
    }
    DraggableItem::OnPointerPressed(event);
}

// IsPlaying matters after a bite: the boy then stays busy for good, and without this test presses
// would go on shaking things once play is over.
bool Level_13_Object::RefusedForTheBusyBoy() const {
    return level && LevelScript::InputAllowed() && level->IsPlaying() && level->IsBusy() &&
           !isDrag && !isReturning && !isPlaced;
}

bool Level_13_Object::LevelAllows(DragPhase) const {
    return !level->IsBusy();
}

void Level_13_Object::OnDropAccepted(const RaycastHit2D&) {
    isPlaced = true;
    // ManTieGirl tests isForDeath before ishovel, so an item with both flags set bites.
    level->ManTieGirl(myTie, isForDeath, ishovel);
    ReportHintStep(myHintNumberValue);
    Invoke("Off", kOffDelay);
}

// The layer decides where a drop can land: the shovel looks for shovelLayer, everything else for
// the level's usual panel layer.
int Level_13_Object::DropLayerMask() const {
    return ishovel ? level->shovelLayer : level->panelLayer;
}

AudioClipPtr Level_13_Object::PickUpClip() const {
    return isClothType ? level->clothDragClip : level->DragStart;
}

void Level_13_Object::Describe(Describer<Level_13_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("is_allowed_to_return", &Level_13_Object::is_allowed_to_return)
        .Field("myTie", &Level_13_Object::myTie)
        .Field("isForDeath", &Level_13_Object::isForDeath)
        .Field("ishovel", &Level_13_Object::ishovel)
        .Field("isClothType", &Level_13_Object::isClothType);
}

}  // namespace ts
