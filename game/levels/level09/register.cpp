/*
 * Registers level 9's script, draggable item and drop spot with the shared TypeRegistry, each
 * under a string equal to its class name.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level09/level_9.h"
#include "game/levels/level09/level_9_object.h"
#include "game/levels/level09/level_9_panel.h"

namespace ts {

template <>
void RegisterLevelTypes<9>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_9>("Level_9");
    registry.Register<Level_9_Object>("Level_9_Object");
    registry.Register<Level_9_Panel>("Level_9_Panel");
}

}  // namespace ts
