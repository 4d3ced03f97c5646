/*
 * Registers the level 18 script classes in the shared TypeRegistry under their own class names, as
 * the RegisterLevelTypes specialization for the number 18.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level18/level_18.h"
#include "game/levels/level18/level_18_click_open.h"
#include "game/levels/level18/level_18_object.h"

namespace ts {

template <>
void RegisterLevelTypes<18>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_18>("Level_18");
    registry.Register<Level_18_Object>("Level_18_Object");
    registry.Register<Level_18_ClickOpen>("Level_18_ClickOpen");
}

}  // namespace ts
