/*
 * Lets an item be dragged onto a student to make a step. Picking it up switches the students' drop
 * colliders on, Accepts judges the student under the drop, and OnDropAccepted hands the step to
 * the level.
 */
#include "game/levels/level08/level_8_object.h"

#include "engine/core/describe.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"
#include "game/levels/level08/level_8_student.h"

namespace ts {

// The students stop waiting for an item whatever became of the release, even one the input
// gate held back.
void Level_8_Object::OnPointerReleased(const PointerEvent& event) {
    // The base class handles the release first, while the drop colliders are still on.
    DraggableItem::OnPointerReleased(event);
    if (level) level->ON_OFF_Panels(false);
}

void Level_8_Object::OnPickedUp() {
    level->ON_OFF_Panels(true);
}

// A leaving student still flashes for a while but is unavailable from the start of the step, so a
// second item cannot claim them.
bool Level_8_Object::Accepts(const RaycastHit2D& hit) const {
    const Level_8_Student* student = PanelOn<Level_8_Student>(hit);
    return student && student->isAvailable;
}

void Level_8_Object::OnDropAccepted(const RaycastHit2D& hit) {
    isPlaced = true;
    level->CheckStep(id, PanelOn<Level_8_Student>(hit), myOffActions, myHintNumberValue);
    SetAllActive(myActions, true);
    ReportHintStep(myHintNumberValue);
    PlayLevelSound(mySoundClip ? mySoundClip : level->DragEndSuccess);
    Invoke("Off", kOffDelay);
}

void Level_8_Object::Describe(Describer<Level_8_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("id", &Level_8_Object::id)
        .Field("is_allowed_to_return", &Level_8_Object::is_allowed_to_return)
        .Field("myActions", &Level_8_Object::myActions)
        .Field("myOffActions", &Level_8_Object::myOffActions)
        .Field("mySoundClip", &Level_8_Object::mySoundClip);
}

}  // namespace ts
