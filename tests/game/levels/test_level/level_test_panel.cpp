#include "tests/game/levels/test_level/level_test_panel.h"

namespace ts {

void Level_Test_Panel::ShowPlaced() {
    for (const Ref<SceneObject>& on : onActions)
        if (on) on->SetActive(true);
}

}  // namespace ts
