/*
 * Makes the level 17 classes known to the one shared TypeRegistry, each under a string equal to
 * its class name, in the RegisterLevelTypes specialization for that level number.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level17/level_17.h"
#include "game/levels/level17/level_17_click_open.h"
#include "game/levels/level17/level_17_eyes.h"
#include "game/levels/level17/level_17_object.h"

namespace ts {

template <>
void RegisterLevelTypes<17>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_17>("Level_17");
    registry.Register<Level_17_Object>("Level_17_Object");
    registry.Register<Level_17_ClickOpen>("Level_17_ClickOpen");
    registry.Register<Level_17_Eyes>("Level_17_Eyes");
}

}  // namespace ts
