/*
 * Puts the core script types into the shared type registry under the names scene data uses.
 * GameManager is registered first and stands for the whole set: finding it marks a repeat call,
 * which then registers nothing.
 */
#include "game/core/register.h"

#include "engine/core/describe.h"
#include "game/core/game_manager.h"
#include "game/core/help_bubble.h"
#include "game/core/help_indicator_id.h"
#include "game/core/level_script.h"
#include "game/core/splash.h"

namespace ts {

void RegisterCoreGameTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    if (registry.Find("GameManager")) return;
    registry.Register<GameManager>("GameManager");
    registry.Register<HelpBubble>("HelpBubble");
    registry.Register<HelpIndicatorID>("HelpIndicatorID");
    registry.Register<LevelScript>("LevelScript");
    registry.Register<Splash>("Splash");
}

}  // namespace ts
