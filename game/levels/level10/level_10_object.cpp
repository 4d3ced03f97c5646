/*
 * Handles a yard item from its appearance to its drop. Accepts leaves the id match to the spot,
 * and OnDropAccepted then separates ladder parts from items that prepare the scene. Only a ladder
 * part that is not rotten raises the step count, and the height of the next part is worked out
 * from that count.
 */
#include "game/levels/level10/level_10_object.h"

#include "engine/core/describe.h"
#include "engine/core/transform.h"
#include "game/core/hint_step.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"
#include "game/levels/level10/level_10_panel.h"

namespace ts {

void Level_10_Object::OnActivated() {
    // Without a level there is no clip to read, so a golden item then appears silently.
    if (isGold && level) PlayLevelSound(level->goldAppearClip);
}

bool Level_10_Object::Accepts(const RaycastHit2D& hit) const {
    const Level_10_Panel* spot = PanelOn<Level_10_Panel>(hit);
    return spot && spot->Accepts(id);
}

void Level_10_Object::OnDropAccepted(const RaycastHit2D& hit) {
    isPlaced = true;
    if (useForLadder)
        PlaceLadderPart();
    else
        PrepareScene(hit);
    Invoke("Off", kOffDelay);
}

void Level_10_Object::PlaceLadderPart() {
    // Read before CountStep, so it reflects the parts already placed: with two on the ladder it is
    // 2 * 0.55 = 1.10. The piece and the man both go to this height.
    float height = level->NextPartHeight();
    if (myLadderPart) {
        Transform& part = myLadderPart->transform();
        Vec3 at = part.localPosition();
        part.SetLocalPosition({at.x, height, at.z});
        myLadderPart->SetActive(true);
    }
    if (useForDeath) {
        // The rotten part skips the count, the hint and the win test, so it can't complete the
        // level.
        level->FailAfterScene(0);
    } else {
        level->ManUpwardStep(height);
        ReportHintStep(myHintNumberValue);
        level->CountStep();
        level->ShowProgress();
        level->CheckWinCondition(myHintNumberValue);
    }
    PlayLevelSound(level->DragEndSuccess);
}

void Level_10_Object::PrepareScene(const RaycastHit2D& hit) {
    SetAllActive(myOnActions, true);
    ReportHintStep(myHintNumberValue);
    // The off group runs last, so an object listed in both groups ends up hidden.
    SetAllActive(myOffActions, false);
    // This spot is used up by one item, whereas PlaceLadderPart leaves its collider on because the
    // ladder takes more parts.
    hit.collider->SetEnabled(false);
    PlayLevelSound(mySoundClip);
}

void Level_10_Object::Describe(Describer<Level_10_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("id", &Level_10_Object::id)
        .Field("useForDeath", &Level_10_Object::useForDeath)
        .Field("useForLadder", &Level_10_Object::useForLadder)
        .Field("myLadderPart", &Level_10_Object::myLadderPart)
        .Field("myOnActions", &Level_10_Object::myOnActions)
        .Field("myOffActions", &Level_10_Object::myOffActions)
        .Field("mySoundClip", &Level_10_Object::mySoundClip)
        .Field("isGold", &Level_10_Object::isGold);
}

}  // namespace ts
