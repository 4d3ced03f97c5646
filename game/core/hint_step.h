#pragma once

namespace ts {

// The hint step of an action that completes none.
inline constexpr int kNoHintStep = 100;

// A correct action solved hint step `hintNumber` (counted from 0) of the current level:
// the matching line of the hint list shows as completed and the step goes to analytics as
// "lvl_" + "Level" + "_step_" + hintNumber. kNoHintStep reports nothing. Every companion
// reports through here, so a step is told the same way in every level.
void ReportHintStep(int hintNumber);

// Only the first half of that report: the line of hint step `hintNumber` shows as
// completed, with nothing sent to analytics (a step a level marks on its list alone).
// A step with no line in the current list is skipped.
void ShowHintStepCompleted(int hintNumber);

}  // namespace ts
