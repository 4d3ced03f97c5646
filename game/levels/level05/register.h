#pragma once

namespace ts {

// Registers Level_5 and its companions with the type registry; safe to call again.
void RegisterLevel05Types();

}  // namespace ts
