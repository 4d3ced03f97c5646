#pragma once

namespace ts {

// Registers the scripts of level 6 (Level_6 and its companions); safe to call again.
void RegisterLevel06Types();

}  // namespace ts
