#pragma once

namespace ts {

// Registers UIManager, Level_Timer, HintsManager, Level_Hints and HintText; safe to call again.
void RegisterHudGameTypes();

}  // namespace ts
