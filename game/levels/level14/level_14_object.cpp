/*
 * Carries out the effects of an accepted drop: it switches the scene's objects, closes the place
 * and schedules the item's own removal.
 */
#include "game/levels/level14/level_14_object.h"

#include "engine/core/describe.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

Level_14_Object::Level_14_Object() {
    dragSortingOrder = kHeldOrder;
}

void Level_14_Object::OnDropAccepted(const RaycastHit2D& hit) {
    isPlaced = true;
    // The on list goes first, so an object in both lists ends up inactive.
    SetAllActive(myOnActions, true);
    SetAllActive(myOffActions, false);
    // With its collider off, this place cannot be hit by another drop.
    hit.collider->SetEnabled(false);
    PlayLevelSound(mySoundClip);
    Invoke("Off", kOffDelay);
}

void Level_14_Object::Describe(Describer<Level_14_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("id", &Level_14_Object::id)
        .Field("is_allowed_to_return", &Level_14_Object::is_allowed_to_return)
        .Field("myOnActions", &Level_14_Object::myOnActions)
        .Field("myOffActions", &Level_14_Object::myOffActions)
        .Field("mySoundClip", &Level_14_Object::mySoundClip);
}

}  // namespace ts
