/*
 * Enters the types of level 8 in the shared type registry under string names.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level08/level_8.h"
#include "game/levels/level08/level_8_click_open.h"
#include "game/levels/level08/level_8_object.h"
#include "game/levels/level08/level_8_student.h"

namespace ts {

template <>
void RegisterLevelTypes<8>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_8>("Level_8");
    // Nested in Level_8 but registered under its bare name, so no other type should be registered
    // as HelpIndicator.
    registry.Register<Level_8::HelpIndicator>("HelpIndicator");
    registry.Register<Level_8_Student>("Level_8_Student");
    registry.Register<Level_8_Object>("Level_8_Object");
    registry.Register<Level_8_ClickOpen>("Level_8_ClickOpen");
}

}  // namespace ts
