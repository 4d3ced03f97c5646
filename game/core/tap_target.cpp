/*
 * Fixes the order of everything a tap does and calls virtual hooks at set points, so derived
 * targets supply only their differences.
 */
#include "game/core/tap_target.h"

#include "engine/core/engine.h"
#include "game/core/level_script.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

void TapTargetBase::OnCreated() {
    if (!myCollider) myCollider = object().GetComponent<Collider2D>();
}

void TapTargetBase::OnPointerPressed(const PointerEvent&) {
    if (!LevelScript::InputAllowed()) return;
    if (!myCollider || !myCollider->enabled() || !LevelAllows()) return;
    // Goes off before the sound and the hooks, so a further press during them fails the enabled
    // check above.
    myCollider->SetEnabled(false);
    if (SwitchesOnTap()) SetAllActive(onObjs, true);
    PlayLevelSound(TapClip());
    ReportHintStep(myHintNumberValue);
    OnTapped();
    // The string is the name under which Describe registers the method.
    if (CompletesAfterTime()) Invoke("CallInvoke", time);
    Engine::Current().Destroy(*myCollider);
    if (SwitchesOnTap()) SetAllActive(offObjs, false);
}

void TapTargetBase::SwitchObjects() {
    SetAllActive(onObjs, true);
    SetAllActive(offObjs, false);
}

void TapTargetBase::CallInvoke() {
    if (!onComplete.empty()) onComplete.Invoke();
}

}  // namespace ts
