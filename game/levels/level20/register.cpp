/*
 * Enters the three types of level 20, its script, draggable item and tap target, into the type
 * registry under their own class names.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level20/level_20.h"
#include "game/levels/level20/level_20_click_open.h"
#include "game/levels/level20/level_20_object.h"

namespace ts {

template <>
void RegisterLevelTypes<20>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_20>("Level_20");
    registry.Register<Level_20_Object>("Level_20_Object");
    registry.Register<Level_20_ClickOpen>("Level_20_ClickOpen");
}

}  // namespace ts
