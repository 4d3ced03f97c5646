#pragma once

#include <vector>

#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/collider2d.h"
#include "game/levels/level36/level_36_maid.h"

namespace ts {

// One question of the dialogue box: its text, the maids its answer clears, and the collider
// of the one item that answers it, which opens only while the question is asked.
struct Level_36_Question {
    Ref<SceneObject> myTextObj;
    std::vector<Ref<Level_36_Maid>> myOffMaids;
    Ref<Collider2D> usedItemCollider;

    static void Describe(Describer<Level_36_Question>& d) {
        d.Field("myTextObj", &Level_36_Question::myTextObj)
            .Field("myOffMaids", &Level_36_Question::myOffMaids)
            .Field("usedItemCollider", &Level_36_Question::usedItemCollider);
    }
};

}  // namespace ts
