/*
 * Decides when an item may join the rope and hangs its piece there. A press on an item the rope
 * does not reach yet ends in a shake; other presses go on to the base drag handling. An accepted
 * drop hands the new rope end and the new count to the level.
 */
#include "game/levels/level01/level_1_object.h"

#include "engine/core/scene_object.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"
#include "game/core/shake_in_place.h"

namespace ts {

bool Level_1_Object::RopeReachesMe() const {
    return level->ropeNumber >= minRopesToPlace;
}

void Level_1_Object::OnPointerPressed(const PointerEvent& event) {
    if (RefusedOnlyForTheRope()) {
        ShakeInPlace(*this);
        PlayLevelSound(level->DragEndFail);
        return;
    }
    DraggableItem::OnPointerPressed(event);
}

bool Level_1_Object::RefusedOnlyForTheRope() const {
    // The level is tested first because RopeReachesMe reads through it.
    return level && LevelScript::InputAllowed() && !isDrag && !isReturning && !isPlaced &&
           !RopeReachesMe();
}

// A release is judged by where it lands, so the rope's length matters only to the press
// and the drag.
bool Level_1_Object::LevelAllows(DragPhase phase) const {
    return phase == DragPhase::Release || RopeReachesMe();
}

bool Level_1_Object::Accepts(const RaycastHit2D& hit) const {
    // LevelAllows lets every release pass, so the rope's length is checked for the drop here.
    return DraggableItem::Accepts(hit) && RopeReachesMe();
}

void Level_1_Object::OnDropAccepted(const RaycastHit2D&) {
    isPlaced = true;
    if (myRenderer) myRenderer->SetEnabled(false);
    if (myRope && level->lastPosition) {
        // The piece must take the old end's place before lastPosition moves on to its own bottom
        // point.
        myRope->transform().SetPosition(level->lastPosition->position());
        if (myRope->myRender) {
            // Read before CountStep: the first piece gets order 0, the second 1, so later pieces
            // draw over earlier ones.
            myRope->myRender->sortingOrder = level->ropeNumber;
            myRope->myRender->SetEnabled(true);
        }
        level->lastPosition = myRope->bottomPoint;
    }
    level->CountStep();
    ReportHintStep(myHintNumberValue);
    level->CheckCam();
    PlayLevelSound(level->DragEndSuccess);
    SetAllActive(offActions, false);
}

AudioClipPtr Level_1_Object::PickUpClip() const {
    if (isSocks) return level->socksClip;
    if (isHair) return level->hairClip;
    return level->DragStart;
}

void Level_1_Object::Describe(Describer<Level_1_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("minRopesToPlace", &Level_1_Object::minRopesToPlace)
        .Field("myRope", &Level_1_Object::myRope)
        .Field("isSocks", &Level_1_Object::isSocks)
        .Field("isHair", &Level_1_Object::isHair)
        .Field("offActions", &Level_1_Object::offActions);
}

}  // namespace ts
