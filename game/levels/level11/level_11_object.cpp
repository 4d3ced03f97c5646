/*
 * Uses up a tool on the place whose id it matches and shows the tool's child while it is held.
 * OnPickedUp switches the child on, and OnReturnFinished switches it off only when the return is
 * over, so it stays visible on the way back.
 */
#include "game/levels/level11/level_11_object.h"

#include "engine/core/describe.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"
#include "game/levels/level11/level_11_panel.h"

namespace ts {

bool Level_11_Object::Accepts(const RaycastHit2D& hit) const {
    const Level_11_Panel* panel = PanelOn<Level_11_Panel>(hit);
    // A hit with no panel is refused before any id is compared.
    return panel && panel->Accepts(id);
}

void Level_11_Object::OnDropAccepted(const RaycastHit2D& hit) {
    isPlaced = true;
    SetAllActive(myOnActions, true);
    // Switching off comes second, so an object in both lists ends up hidden.
    SetAllActive(myOffActions, false);
    hit.collider->SetEnabled(false);
    PlayLevelSound(mySoundClip);
    Invoke("Off", kOffDelay);
}

void Level_11_Object::OnPickedUp() {
    SetActive(child, true);
}

void Level_11_Object::OnReturnFinished() {
    SetActive(child, false);
}

void Level_11_Object::Describe(Describer<Level_11_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("id", &Level_11_Object::id)
        .Field("is_allowed_to_return", &Level_11_Object::is_allowed_to_return)
        .Field("myOnActions", &Level_11_Object::myOnActions)
        .Field("myOffActions", &Level_11_Object::myOffActions)
        .Field("child", &Level_11_Object::child)
        .Field("mySoundClip", &Level_11_Object::mySoundClip);
}

}  // namespace ts
