#pragma once

#include "apps/scenario/scenario_command.h"

namespace ts {

// The commands every scenario may use, bound to what they do.
ScenarioCommandTable StandardScenarioCommands();

}  // namespace ts
