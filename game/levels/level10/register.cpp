/*
 * Registers level 10's script, draggable item, drop spot and tap target with the shared
 * TypeRegistry, each under a string equal to its class name.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level10/level_10.h"
#include "game/levels/level10/level_10_click_open.h"
#include "game/levels/level10/level_10_object.h"
#include "game/levels/level10/level_10_panel.h"

namespace ts {

template <>
void RegisterLevelTypes<10>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_10>("Level_10");
    registry.Register<Level_10_Object>("Level_10_Object");
    registry.Register<Level_10_Panel>("Level_10_Panel");
    registry.Register<Level_10_ClickOpen>("Level_10_ClickOpen");
}

}  // namespace ts
