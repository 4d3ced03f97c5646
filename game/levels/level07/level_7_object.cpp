/*
 * Carries a tool from the tray to its target and applies the outcome. Picking up freezes tray and
 * camera, and both a finished return and an accepted drop free them. Accepts asks the panel under
 * the drop about the tool's id; OnDropAccepted then closes the target, switches the scene objects
 * and either counts a step or fails the level.
 */
#include "game/levels/level07/level_7_object.h"

#include "engine/core/describe.h"
#include "engine/core/transform.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"
#include "game/levels/level07/level_7_panel.h"
#include "game/levels/level07/level_7_path_follower.h"

namespace ts {

Level_7_Object::Level_7_Object() {
    dragSortingOrder = kHeldSortingOrder;
    detachOnPress = false;
}

void Level_7_Object::OnFirstFrame() {
    onShow();
}

// Calls the base version by name: this class's own OnFirstFrame leads back here and would recurse
// without end.
void Level_7_Object::onShow() {
    DraggableItem::OnFirstFrame();
}

void Level_7_Object::OnPointerPressed(const PointerEvent& event) {
    OnDragStart(event);
}

// The base is named here for the same reason, since OnPointerPressed forwards to this method.
void Level_7_Object::OnDragStart(const PointerEvent& event) {
    DraggableItem::OnPointerPressed(event);
}

void Level_7_Object::OnPickedUp() {
    level->SetTrayFree(false);
}

void Level_7_Object::OnReturnFinished() {
    level->SetTrayFree(true);
}

bool Level_7_Object::Accepts(const RaycastHit2D& hit) const {
    const Level_7_Panel* panel = PanelOn<Level_7_Panel>(hit);
    // A matching id is not enough for the sponge, which also needs isTaped; other tools pass the
    // last test at once.
    return panel && panel->Accepts(id) && (!isMop || level->isTaped);
}

void Level_7_Object::OnDropAccepted(const RaycastHit2D& hit) {
    isPlaced = true;
    // The first tool taken closes the target, even a panel that lists a second id.
    hit.collider->SetEnabled(false);
    if (auto* follower = hit.collider->object().GetComponent<Level_7_PathFollower>()) {
        follower->isMoving = false;
        Transform& house = level->transform();
        // The first action leaves its old parent before offActions are hidden, so it does not
        // vanish with that parent if it is among them.
        if (!myActions.empty() && myActions.front() && house.childCount() > 0)
            myActions.front()->transform().SetParent(house.GetChild(0));
    }
    SetAllActive(myActions, true);
    SetAllActive(offActions, false);
    level->OffObjects(offObjectsAfterTime);
    PlayLevelSound(mySoundClip);
    if (id == kOhToolId) PlayLevelSound(level->ohClip);
    // Undoes the freeze from OnPickedUp, as OnReturnFinished does for a tool that goes back.
    level->SetTrayFree(true);
    ReportHintStep(myHintNumberValue);
    Invoke("Off", kOffDelay);
    if (myParent) myParent->object().SetActive(false);
    if (istape) level->isTaped = true;
    // The hammer counts no step, so its drop adds nothing towards the win.
    if (isHammer)
        level->FailAfterScene(0);
    else
        level->StepCompleted();
}

void Level_7_Object::Describe(Describer<Level_7_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("id", &Level_7_Object::id)
        .Field("myActions", &Level_7_Object::myActions)
        .Field("offActions", &Level_7_Object::offActions)
        .Field("offObjectsAfterTime", &Level_7_Object::offObjectsAfterTime)
        .Field("istape", &Level_7_Object::istape)
        .Field("isMop", &Level_7_Object::isMop)
        .Field("isHammer", &Level_7_Object::isHammer)
        .Field("mySoundClip", &Level_7_Object::mySoundClip)
        .Method("onShow", &Level_7_Object::onShow);
}

}  // namespace ts
