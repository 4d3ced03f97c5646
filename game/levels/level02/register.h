#pragma once

namespace ts {

// Registers the scripts of level 2 (Level_2 and its companions); safe to call again.
void RegisterLevel02Types();

}  // namespace ts
