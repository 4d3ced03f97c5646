/*
 * Makes the script, the draggable item and the tap target of level 19 known to the type registry,
 * each under its own class name.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level19/level_19.h"
#include "game/levels/level19/level_19_click_open.h"
#include "game/levels/level19/level_19_object.h"

namespace ts {

template <>
void RegisterLevelTypes<19>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_19>("Level_19");
    registry.Register<Level_19_Object>("Level_19_Object");
    registry.Register<Level_19_ClickOpen>("Level_19_ClickOpen");
}

}  // namespace ts
