/*
 * Enters the HUD's script types in the shared type registry, each under a string name.
 */
#include "game/hud/register.h"

#include "engine/core/describe.h"
#include "game/hud/hint_list_layout.h"
#include "game/hud/hint_text.h"
#include "game/hud/hints_manager.h"
#include "game/hud/level_hints.h"
#include "game/hud/level_timer.h"
#include "game/hud/save_notice.h"
#include "game/hud/ui_manager.h"

namespace ts {

void RegisterHudGameTypes() {
    TypeRegistry& types = TypeRegistry::Instance();
    types.Register<UIManager>("UIManager");
    types.Register<Level_Timer>("Level_Timer");
    types.Register<HintsManager>("HintsManager");
    types.Register<Level_Hints>("Level_Hints");
    // CarriesHintText compares a template's script type with this same string, so the two have to
    // change together.
    types.Register<HintText>("HintText");
    types.Register<HintListLayout>("HintListLayout");
    types.Register<SaveNotice>("SaveNotice");
}

}  // namespace ts
