/*
 * Checks where a dragged thing lands and starts the level's step scene from an accepted drop. The
 * layer mask chooses between boy and doors, Accepts compares id with the current step, and
 * OnDropAccepted then handles boy, card half or plain item. Two card halves share one step and
 * learn of each other only through the active state of card_1 and card_2.
 */
#include "game/levels/level06/level_6_object.h"

#include "engine/core/describe.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/core/level_sound.h"

namespace ts {

namespace {

constexpr int kHeldChildOrder = 99;

}  // namespace

// The hit is tested first, so that its collider is not read when nothing was struck.
bool Level_6_Object::Accepts(const RaycastHit2D& hit) const {
    return hit && hit.collider->isTrigger && id == level->totalSteps;
}

int Level_6_Object::DropLayerMask() const {
    return isBoy ? level->panelLayer : level->doorLayer;
}

bool Level_6_Object::BothCardHalvesShown() const {
    return card_1 && card_1->activeInHierarchy() && card_2 && card_2->activeInHierarchy();
}

void Level_6_Object::OnDropAccepted(const RaycastHit2D& hit) {
    isPlaced = true;
    // The boy's collider is left on here, whereas a door's goes off as its step begins.
    if (isBoy) {
        level->CheckSteps();
        ReportHintStep(myHintNumberValue);
    } else if (isCard_1 || isCard_2) {
        // Either half may come first: it only shows its picture and leaves the door's collider on
        // for the other. The second finds both active, closes the door to drops and starts the
        // step.
        const Ref<SceneObject>& shown = isCard_1 ? card_1 : card_2;
        if (shown) shown->SetActive(true);
        if (BothCardHalvesShown()) {
            hit.collider->SetEnabled(false);
            level->CheckSteps();
            ReportHintStep(myHintNumberValue);
        }
    } else {
        ReportHintStep(myHintNumberValue);
        hit.collider->SetEnabled(false);
        level->CheckSteps();
    }
    // Reached from every branch, so a first card half also goes off with the success sound, before
    // any step has begun.
    Invoke("Off", kOffDelay);
    PlayLevelSound(level->DragEndSuccess);
}

void Level_6_Object::SetChildOrder(int order) {
    if (!isScissor || transform().childCount() == 0) return;
    if (auto* child = transform().GetChild(0)->object().GetComponent<SpriteRenderer>())
        child->sortingOrder = order;
}

void Level_6_Object::OnPickedUp() {
    SetChildOrder(kHeldChildOrder);
}

void Level_6_Object::OnReturnFinished() {
    // One below the item's own order, so the picture lies just beneath it again: 5 gives 4.
    SetChildOrder(sortingOrderNum - 1);
}

void Level_6_Object::Describe(Describer<Level_6_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("id", &Level_6_Object::id)
        .Field("isBoy", &Level_6_Object::isBoy)
        .Field("isScissor", &Level_6_Object::isScissor)
        .Field("isCard_1", &Level_6_Object::isCard_1)
        .Field("isCard_2", &Level_6_Object::isCard_2)
        .Field("card_1", &Level_6_Object::card_1)
        .Field("card_2", &Level_6_Object::card_2);
}

}  // namespace ts
