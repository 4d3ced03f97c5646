/*
 * Enters this level's script and its two companions in the shared type registry, each under its
 * class name as text.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level05/level_5.h"
#include "game/levels/level05/level_5_click_open.h"
#include "game/levels/level05/level_5_object.h"

namespace ts {

template <>
void RegisterLevelTypes<5>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_5>("Level_5");
    registry.Register<Level_5_Object>("Level_5_Object");
    registry.Register<Level_5_ClickOpen>("Level_5_ClickOpen");
}

}  // namespace ts
