/*
 * Enters the menu's script types in the TypeRegistry, each under the string given here, which
 * matches its class name. RegisterGameTypes calls this along with the other areas' registrations.
 */
#include "game/menu/register.h"

#include "engine/core/describe.h"
#include "game/menu/bonus_manager.h"
#include "game/menu/level_button.h"
#include "game/menu/level_selection.h"
#include "game/menu/unlock_all_24_hours.h"

namespace ts {

void RegisterMenuGameTypes() {
    TypeRegistry& types = TypeRegistry::Instance();
    types.Register<LevelSelection>("LevelSelection");
    types.Register<Level_Button>("Level_Button");
    types.Register<UnlockAll_24_Hours>("UnlockAll_24_Hours");
    types.Register<BonusManager>("BonusManager");
}

}  // namespace ts
