#pragma once

namespace ts {

// Registers the scripts of the test level (Level_Test and its companions); safe to call
// again.
void RegisterTestLevelTypes();

}  // namespace ts
