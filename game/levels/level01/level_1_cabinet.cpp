/*
 * Shows the towel and starts both door tweens in the same call, so the towel is already there
 * while the doors move. An unset tween is skipped.
 */
#include "game/levels/level01/level_1_cabinet.h"

#include "engine/core/describe.h"
#include "game/core/object_groups.h"

namespace ts {

void Level_1_Cabinet::OnTapped() {
    SetActive(towel, true);
    if (anim_1) anim_1->Play();
    if (anim_2) anim_2->Play();
}

void Level_1_Cabinet::Describe(Describer<Level_1_Cabinet>& d) {
    TapTarget::Describe(d);
    d.Field("towel", &Level_1_Cabinet::towel)
        .Field("anim_1", &Level_1_Cabinet::anim_1)
        .Field("anim_2", &Level_1_Cabinet::anim_2)
        .Field("minRopesToPlace", &Level_1_Cabinet::minRopesToPlace);
}

}  // namespace ts
