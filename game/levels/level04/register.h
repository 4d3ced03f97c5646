#pragma once

namespace ts {

// Registers Level_4 and its companions; safe to call again.
void RegisterLevel04Types();

}  // namespace ts
