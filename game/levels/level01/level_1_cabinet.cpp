#include "game/levels/level01/level_1_cabinet.h"

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "game/core/level_sound.h"
#include "game/hud/ui_manager.h"

namespace ts {

void Level_1_Cabinet::OnCreated() {
    if (!myCollider) myCollider = object().GetComponent<Collider2D>();
}

void Level_1_Cabinet::OnPointerPressed(const PointerEvent&) {
    if (!level || !UIManager::Instance()->DetectInput()) return;
    if (!myCollider || !myCollider->enabled() || level->ropeNumber < minRopesToPlace) return;
    PlayLevelSound(level->doorClip);
    myCollider->SetEnabled(false);
    Engine::Current().Destroy(*myCollider);
    if (towel) towel->SetActive(true);
    if (anim_1) anim_1->Play();
    if (anim_2) anim_2->Play();
}

void Level_1_Cabinet::Describe(Describer<Level_1_Cabinet>& d) {
    d.Field("level", &Level_1_Cabinet::level)
        .Field("towel", &Level_1_Cabinet::towel)
        .Field("myCollider", &Level_1_Cabinet::myCollider)
        .Field("anim_1", &Level_1_Cabinet::anim_1)
        .Field("anim_2", &Level_1_Cabinet::anim_2)
        .Field("minRopesToPlace", &Level_1_Cabinet::minRopesToPlace);
}

}  // namespace ts
