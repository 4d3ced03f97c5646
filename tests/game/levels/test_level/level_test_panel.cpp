/*
 * Switches on the objects in onActions when an item is placed.
 */
#include "tests/game/levels/test_level/level_test_panel.h"

#include "game/core/object_groups.h"

namespace ts {

void Level_Test_Panel::ShowPlaced() {
    SetAllActive(onActions, true);
}

}  // namespace ts
