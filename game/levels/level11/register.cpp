/*
 * Registers the six classes of level 11 with the shared TypeRegistry, each under a string equal to
 * its class name; nothing ties the two together at compile time, so renaming a class leaves its
 * string as it was.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level11/level_11.h"
#include "game/levels/level11/level_11_click_open.h"
#include "game/levels/level11/level_11_object.h"
#include "game/levels/level11/level_11_panel.h"
#include "game/levels/level11/level_11_thief.h"
#include "game/levels/level11/level_11_vase.h"

namespace ts {

template <>
void RegisterLevelTypes<11>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_11>("Level_11");
    registry.Register<Level_11_Object>("Level_11_Object");
    registry.Register<Level_11_Panel>("Level_11_Panel");
    registry.Register<Level_11_ClickOpen>("Level_11_ClickOpen");
    registry.Register<Level_11_Thief>("Level_11_Thief");
    registry.Register<Level_11_Vase>("Level_11_Vase");
}

}  // namespace ts
