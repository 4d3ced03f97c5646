#pragma once

namespace ts {

// Registers Level_3 and its companions; safe to call again.
void RegisterLevel03Types();

}  // namespace ts
