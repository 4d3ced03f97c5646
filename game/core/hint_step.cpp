#include "game/core/hint_step.h"

#include <string>

#include "game/core/level_events.h"
#include "game/hud/hint_text.h"
#include "game/hud/hints_manager.h"
#include "game/hud/level_hints.h"
#include "game/services/ga_aanalytics.h"

namespace ts {

void ReportHintStep(int hintNumber) {
    if (hintNumber == kNoHintStep) return;
    const auto& hints = HintsManager::Instance()->currentLevelHints;
    if (hints && hintNumber >= 0 && hintNumber < static_cast<int>(hints->myAllHints.size())) {
        const auto& line = hints->myAllHints[hintNumber];
        if (line) line->ShowCompleted();
    }
    GA_Aanalytics::GA_CustomDesingEvent(CurrentLevelEvent("_step_" + std::to_string(hintNumber)));
}

}  // namespace ts
