/*
 * Registers the level 12 script and its draggable item with the shared TypeRegistry, each under
 * its own class name.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level12/level_12.h"
#include "game/levels/level12/level_12_object.h"

namespace ts {

template <>
void RegisterLevelTypes<12>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_12>("Level_12");
    registry.Register<Level_12_Object>("Level_12_Object");
}

}  // namespace ts
