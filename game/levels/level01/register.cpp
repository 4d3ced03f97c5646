/*
 * Binds the rope level's four script classes to their names in the type registry. It specialises
 * RegisterLevelTypes for the number 1, so the level is chosen at compile time.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level01/level_1.h"
#include "game/levels/level01/level_1_cabinet.h"
#include "game/levels/level01/level_1_object.h"
#include "game/levels/level01/level_1_rope.h"

namespace ts {

template <>
void RegisterLevelTypes<1>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_1>("Level_1");
    registry.Register<Level_1_Object>("Level_1_Object");
    registry.Register<Level_1_Rope>("Level_1_Rope");
    registry.Register<Level_1_Cabinet>("Level_1_Cabinet");
}

}  // namespace ts
