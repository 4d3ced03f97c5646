/*
 * Enters the test level's four script types in the shared type registry. Each string repeats its
 * class name by hand, so renaming a class does not rename the registered type.
 */
#include "tests/game/levels/test_level/register_test_level.h"

#include "engine/core/describe.h"
#include "tests/game/levels/test_level/level_test.h"
#include "tests/game/levels/test_level/level_test_click_open.h"
#include "tests/game/levels/test_level/level_test_object.h"
#include "tests/game/levels/test_level/level_test_panel.h"

namespace ts {

void RegisterTestLevelTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_Test>("Level_Test");
    registry.Register<Level_Test_ClickOpen>("Level_Test_ClickOpen");
    registry.Register<Level_Test_Object>("Level_Test_Object");
    registry.Register<Level_Test_Panel>("Level_Test_Panel");
}

}  // namespace ts
