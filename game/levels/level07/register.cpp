/*
 * Enters the types of level 7 in the shared type registry, each under a string that repeats its
 * class name.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level07/level_7.h"
#include "game/levels/level07/level_7_buzzer.h"
#include "game/levels/level07/level_7_lay_out.h"
#include "game/levels/level07/level_7_object.h"
#include "game/levels/level07/level_7_panel.h"
#include "game/levels/level07/level_7_path_follower.h"

namespace ts {

// An explicit specialisation is an ordinary function definition, so it must stay in a single
// source file.
template <>
void RegisterLevelTypes<7>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_7>("Level_7");
    registry.Register<Level_7_Object>("Level_7_Object");
    registry.Register<Level_7_Panel>("Level_7_Panel");
    registry.Register<Level_7_PathFollower>("Level_7_PathFollower");
    registry.Register<Level_7_Buzzer>("Level_7_Buzzer");
    registry.Register<Level_7_LayOut>("Level_7_LayOut");
}

}  // namespace ts
