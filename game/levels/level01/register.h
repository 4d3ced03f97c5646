#pragma once

namespace ts {

// Registers the scripts of the rope level (Level_1 and its companions); safe to call again.
void RegisterLevel01Types();

}  // namespace ts
