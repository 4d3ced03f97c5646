/*
 * Registers the level 13 script and its draggable item with the shared TypeRegistry, each under
 * its own class name.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level13/level_13.h"
#include "game/levels/level13/level_13_object.h"

namespace ts {

template <>
void RegisterLevelTypes<13>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_13>("Level_13");
    registry.Register<Level_13_Object>("Level_13_Object");
}

}  // namespace ts
