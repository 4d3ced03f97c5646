/*
 * Makes the level's four script types known to the type registry under their string names, through
 * the specialization of RegisterLevelTypes for 14; a name has to stay unchanged for as long as
 * scene data uses it.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level14/level_14.h"
#include "game/levels/level14/level_14_click_open.h"
#include "game/levels/level14/level_14_guitar.h"
#include "game/levels/level14/level_14_object.h"

namespace ts {

template <>
void RegisterLevelTypes<14>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_14>("Level_14");
    registry.Register<Level_14_ClickOpen>("Level_14_ClickOpen");
    registry.Register<Level_14_Object>("Level_14_Object");
    registry.Register<Level_14_Guitar>("Level_14_Guitar");
}

}  // namespace ts
