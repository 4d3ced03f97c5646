/*
 * Enters the level's script types in the shared TypeRegistry, as the specialization for 33.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level33/level_33.h"
#include "game/levels/level33/level_33_box_object.h"
#include "game/levels/level33/level_33_click_open.h"
#include "game/levels/level33/level_33_object.h"
#include "game/levels/level33/level_33_zombie.h"

namespace ts {

template <>
void RegisterLevelTypes<33>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    // The string is separate from the C++ name: renaming a class leaves its registered name as it
    // was until the string changes too.
    registry.Register<Level_33>("Level_33");
    registry.Register<Level_33_Object>("Level_33_Object");
    registry.Register<Level_33_ClickOpen>("Level_33_ClickOpen");
    registry.Register<Level_33_BoxObject>("Level_33_BoxObject");
    registry.Register<Level_33_Zombie>("Level_33_Zombie");
}

}  // namespace ts
