/*
 * Enters the level's script and its four companions in the shared type registry. The names are
 * written out as text, so renaming a class does not by itself change the name it is registered
 * under.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level06/level_6.h"
#include "game/levels/level06/level_6_boy_hit.h"
#include "game/levels/level06/level_6_click_open.h"
#include "game/levels/level06/level_6_door.h"
#include "game/levels/level06/level_6_object.h"

namespace ts {

template <>
void RegisterLevelTypes<6>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_6>("Level_6");
    registry.Register<Level_6_Door>("Level_6_Door");
    registry.Register<Level_6_Object>("Level_6_Object");
    registry.Register<Level_6_BoyHit>("Level_6_BoyHit");
    registry.Register<Level_6_ClickOpen>("Level_6_ClickOpen");
}

}  // namespace ts
