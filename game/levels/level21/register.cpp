/*
 * Adds level 21 to the type registry: the level script, the item to drag and the tap target, each
 * registered by its class name.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level21/level_21.h"
#include "game/levels/level21/level_21_click_open.h"
#include "game/levels/level21/level_21_object.h"

namespace ts {

template <>
void RegisterLevelTypes<21>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_21>("Level_21");
    registry.Register<Level_21_Object>("Level_21_Object");
    registry.Register<Level_21_ClickOpen>("Level_21_ClickOpen");
}

}  // namespace ts
