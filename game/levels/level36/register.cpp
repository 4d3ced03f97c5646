/*
 * Enters the types of level 36 in the shared registry, each under its class name as a string. It
 * is the specialization for 36 of a function template, and a new type of this level needs its own
 * line here.
 */
#include "game/register_game_types.h"

#include "engine/core/describe.h"
#include "game/levels/level36/level_36.h"
#include "game/levels/level36/level_36_click_open.h"
#include "game/levels/level36/level_36_maid.h"
#include "game/levels/level36/level_36_object.h"
#include "game/levels/level36/level_36_question.h"

namespace ts {

template <>
void RegisterLevelTypes<36>() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Level_36>("Level_36");
    registry.Register<Level_36_Question>("Level_36_Question");
    registry.Register<Level_36_Maid>("Level_36_Maid");
    registry.Register<Level_36_ClickOpen>("Level_36_ClickOpen");
    registry.Register<Level_36_Object>("Level_36_Object");
}

}  // namespace ts
