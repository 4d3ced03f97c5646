/*
 * Makes the level's three script types known to the type registry under their string names,
 * through the specialization of RegisterLevelTypes for 16.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level16/level_16.h"
#include "game/levels/level16/level_16_click_open.h"
#include "game/levels/level16/level_16_head_anim.h"

namespace ts {

template <>
void RegisterLevelTypes<16>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_16>("Level_16");
    registry.Register<Level_16_ClickOpen>("Level_16_ClickOpen");
    registry.Register<Level_16_Head_Anim>("Level_16_Head_Anim");
}

}  // namespace ts
