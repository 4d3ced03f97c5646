/*
 * Enters the four level 2 script types in the shared TypeRegistry, each under a string equal to
 * its class name, by specializing RegisterLevelTypes for the number 2.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level02/level_2.h"
#include "game/levels/level02/level_2_bag.h"
#include "game/levels/level02/level_2_locker.h"
#include "game/levels/level02/level_2_object.h"

namespace ts {

template <>
void RegisterLevelTypes<2>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_2>("Level_2");
    registry.Register<Level_2_Object>("Level_2_Object");
    registry.Register<Level_2_Bag>("Level_2_Bag");
    registry.Register<Level_2_Locker>("Level_2_Locker");
}

}  // namespace ts
