/*
 * Enters the level 3 script types in the shared TypeRegistry: the level itself, the brides, the
 * draggable items, the shoes and the window, each under a string equal to its class name.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level03/level_3.h"
#include "game/levels/level03/level_3_bride.h"
#include "game/levels/level03/level_3_object.h"
#include "game/levels/level03/level_3_shoes.h"
#include "game/levels/level03/level_3_window.h"

namespace ts {

template <>
void RegisterLevelTypes<3>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_3>("Level_3");
    registry.Register<Level_3_Bride>("Level_3_Bride");
    registry.Register<Level_3_Object>("Level_3_Object");
    registry.Register<Level_3_Shoes>("Level_3_Shoes");
    registry.Register<Level_3_Window>("Level_3_Window");
}

}  // namespace ts
