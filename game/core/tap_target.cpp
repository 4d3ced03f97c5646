#include "game/core/tap_target.h"

#include "engine/core/engine.h"
#include "game/core/level_sound.h"
#include "game/hud/ui_manager.h"

namespace ts {

void TapTargetBase::OnCreated() {
    if (!myCollider) myCollider = object().GetComponent<Collider2D>();
}

void TapTargetBase::OnPointerPressed(const PointerEvent&) {
    if (!UIManager::Instance()->DetectInput()) return;
    if (!myCollider || !myCollider->enabled() || !LevelAllows()) return;
    myCollider->SetEnabled(false);
    for (const Ref<SceneObject>& on : onObjs)
        if (on) on->SetActive(true);
    PlayLevelSound(TapClip());
    ReportHintStep(myHintNumberValue);
    OnTapped();
    Invoke("CallInvoke", time);
    Engine::Current().Destroy(*myCollider);
    for (const Ref<SceneObject>& off : offObjs)
        if (off) off->SetActive(false);
}

void TapTargetBase::CallInvoke() {
    if (!onComplete.empty()) onComplete.Invoke();
}

}  // namespace ts
