/*
 * Decides where a dragged item may land and what an accepted drop sets off: onPlaced, the hint
 * report, then a delayed Off.
 */
#include "game/levels/level03/level_3_object.h"

#include "engine/core/describe.h"

namespace ts {

// useForDustbin counts only together with isSocks; on other items it changes nothing.
int Level_3_Object::DropLayerMask() const {
    if (isSocks) return useForDustbin ? level->dustbinLayer : level->cakeLayer;
    return level->panelLayer;
}

// The hit is tested before its collider is read, so a drop on nothing is refused.
bool Level_3_Object::Accepts(const RaycastHit2D& hit) const {
    if (!hit || !hit.collider->isTrigger) return false;
    return !isWallet || level->isPhoneSTepComp;
}

void Level_3_Object::OnDropAccepted(const RaycastHit2D&) {
    isPlaced = true;
    if (!onPlaced.empty()) onPlaced.Invoke();
    ReportHintStep(myHintNumberValue);
    Invoke("Off", kOffDelay);
}

void Level_3_Object::Describe(Describer<Level_3_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("onPlaced", &Level_3_Object::onPlaced)
        .Field("isWallet", &Level_3_Object::isWallet)
        .Field("isSocks", &Level_3_Object::isSocks)
        .Field("useForDustbin", &Level_3_Object::useForDustbin);
}

}  // namespace ts
