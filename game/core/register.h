#pragma once

namespace ts {

// Registers the script types of the level host ("GameManager"), the splash routing
// ("Splash") and the record "HelpIndicatorID"; safe to call more than once. The level contract's
// bases are not scene types of their own: each level registers its classes built on them.
void RegisterCoreGameTypes();

}  // namespace ts
