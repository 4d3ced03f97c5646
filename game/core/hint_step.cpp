/*
 * Marks solved hint steps on the current level's list and reports them to analytics.
 */
#include "game/core/hint_step.h"

#include <string>

#include "game/core/level_events.h"
#include "game/hud/hint_text.h"
#include "game/hud/hints_manager.h"
#include "game/hud/level_hints.h"
#include "game/services/ga_aanalytics.h"

namespace ts {

void ShowHintStepCompleted(int hintNumber) {
    const auto& hints = HintsManager::Instance()->currentLevelHints;
    if (!hints || hintNumber < 0 || hintNumber >= static_cast<int>(hints->myAllHints.size()))
        return;
    if (const auto& line = hints->myAllHints[hintNumber]) line->ShowCompleted();
}

void ReportHintStep(int hintNumber) {
    // Must come first: 100 would otherwise be sent as "_step_100". A step without a line on the
    // list is still sent.
    if (hintNumber == kNoHintStep) return;
    ShowHintStepCompleted(hintNumber);
    GA_Aanalytics::GA_CustomDesingEvent(CurrentLevelEvent("_step_" + std::to_string(hintNumber)));
}

}  // namespace ts
