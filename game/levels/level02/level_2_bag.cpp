/*
 * Opens the bag on a press while the HUD takes input. The collider is disabled before anything
 * switches and destroyed at the end, so a second press is refused.
 */
#include "game/levels/level02/level_2_bag.h"

#include "engine/core/engine.h"
#include "game/core/level_sound.h"
#include "game/hud/ui_manager.h"

namespace ts {

void Level_2_Bag::OnCreated() {
    if (!myCollider) myCollider = object().GetComponent<Collider2D>();
}

void Level_2_Bag::OnPointerPressed(const PointerEvent&) {
    if (!UIManager::Instance()->DetectInput()) return;
    if (!myCollider || !myCollider->enabled()) return;
    myCollider->SetEnabled(false);
    for (const Ref<SceneObject>& on : onObjs)
        if (on) on->SetActive(true);
    PlayLevelSound(soundClip);
    // Runs after the first loop, so an object in both lists ends up hidden.
    for (const Ref<SceneObject>& off : offObjs)
        if (off) off->SetActive(false);
    Engine::Current().Destroy(*myCollider);
}

}  // namespace ts
