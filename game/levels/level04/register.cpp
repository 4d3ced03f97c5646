/*
 * Enters the four level 4 script types in the shared TypeRegistry, each under a string equal to
 * its class name, by specializing RegisterLevelTypes for the number 4.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level04/level_4.h"
#include "game/levels/level04/level_4_object.h"
#include "game/levels/level04/level_4_panel.h"
#include "game/levels/level04/level_4_safe.h"

namespace ts {

template <>
void RegisterLevelTypes<4>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_4>("Level_4");
    registry.Register<Level_4_Object>("Level_4_Object");
    registry.Register<Level_4_Panel>("Level_4_Panel");
    registry.Register<Level_4_Safe>("Level_4_Safe");
}

}  // namespace ts
