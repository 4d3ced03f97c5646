#pragma once

namespace ts {

// Registers the script types of the level host ("GameManager"), the splash routing
// ("Splash"), the idle help's "HelpBubble" and record "HelpIndicatorID", and the level kit's
// "LevelScript" (which the kit template names, and whose methods scene events call on any
// level); safe to call more than once. The companions' bases are not scene types of their
// own: each level registers its classes built on them.
void RegisterCoreGameTypes();

}  // namespace ts
