/*
 * Makes the level's four script types known to the type registry under their string names, through
 * the specialization of RegisterLevelTypes for 15; a new script type of this level needs its own
 * line here.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level15/level_15.h"
#include "game/levels/level15/level_15_click_open.h"
#include "game/levels/level15/level_15_object.h"
#include "game/levels/level15/level_15_panel.h"

namespace ts {

template <>
void RegisterLevelTypes<15>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_15>("Level_15");
    registry.Register<Level_15_Object>("Level_15_Object");
    registry.Register<Level_15_Panel>("Level_15_Panel");
    registry.Register<Level_15_ClickOpen>("Level_15_ClickOpen");
}

}  // namespace ts
