/*
 * Runs a toy's drag from tray to shadow. The tray is frozen at pick-up and freed on both ways out,
 * the accepted drop and the finished return, so a further way out would have to free it too.
 */
#include "game/levels/level15/level_15_object.h"

#include "engine/core/describe.h"
#include "engine/core/transform.h"
#include "game/core/level_sound.h"
#include "game/levels/level15/level_15_panel.h"

namespace ts {

Level_15_Object::Level_15_Object() {
    dragSortingOrder = kHeldSortingOrder;
    detachOnPress = false;
}

void Level_15_Object::OnPickedUp() {
    level->SetTrayScrolling(false);
}

void Level_15_Object::OnReturnFinished() {
    level->SetTrayScrolling(true);
}

bool Level_15_Object::Accepts(const RaycastHit2D& hit) const {
    const Level_15_Panel* slot = PanelOn<Level_15_Panel>(hit);
    return slot && slot->Accepts(id);
}

// Relies on Accepts having passed for this same hit: the panel is used here without a null check.
void Level_15_Object::OnDropAccepted(const RaycastHit2D& hit) {
    isPlaced = true;
    PanelOn<Level_15_Panel>(hit)->OnPlaced();
    hit.collider->SetEnabled(false);
    level->StepCompleted();
    PlayLevelSound(level->DragEndSuccess);
    if (myParent) myParent->object().SetActive(false);
    ReportHintStep(myHintNumberValue);
    level->SetTrayScrolling(true);
    Invoke("Off", kOffDelay);
}

void Level_15_Object::Describe(Describer<Level_15_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("id", &Level_15_Object::id);
}

}  // namespace ts
