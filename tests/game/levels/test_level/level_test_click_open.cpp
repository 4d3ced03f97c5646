/*
 * Lets a tap through only while the test level is idle.
 */
#include "tests/game/levels/test_level/level_test_click_open.h"

namespace ts {

bool Level_Test_ClickOpen::LevelAllows() const {
    return level->IsIdle();
}

}  // namespace ts
