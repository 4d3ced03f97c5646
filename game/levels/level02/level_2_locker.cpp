#include "game/levels/level02/level_2_locker.h"

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "game/core/level_sound.h"
#include "game/hud/ui_manager.h"

namespace ts {

namespace {

constexpr float kDoorSeconds = 0.1f;

}  // namespace

void Level_2_Locker::OnCreated() {
    if (!myCollider) myCollider = object().GetComponent<Collider2D>();
}

void Level_2_Locker::OnPointerPressed(const PointerEvent&) {
    if (!UIManager::Instance()->DetectInput()) return;
    if (!myCollider || !myCollider->enabled()) return;
    if (isForDeath && !(level && level->TrapsOpen())) return;
    myCollider->SetEnabled(false);
    PlayLevelSound(doorOpen);
    if (door)
        Tweens::LocalRotate(*door, Vec3{0, 90, 0}, kDoorSeconds).OnComplete([this] {
            ShowInside();
        });
    else
        ShowInside();
    Engine::Current().Destroy(*myCollider);
}

void Level_2_Locker::ShowInside() {
    for (const Ref<SceneObject>& on : onObjs)
        if (on) on->SetActive(true);
    for (const Ref<SceneObject>& off : offObjs)
        if (off) off->SetActive(false);
}

}  // namespace ts
