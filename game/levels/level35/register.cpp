/*
 * Enters this level's three script types in the shared TypeRegistry, as the specialization for 35.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level35/level_35.h"
#include "game/levels/level35/level_35_click_open.h"
#include "game/levels/level35/level_35_object.h"

namespace ts {

template <>
void RegisterLevelTypes<35>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    // The registered names are plain strings and do not follow a renamed class.
    registry.Register<Level_35>("Level_35");
    registry.Register<Level_35_Object>("Level_35_Object");
    registry.Register<Level_35_ClickOpen>("Level_35_ClickOpen");
}

}  // namespace ts
