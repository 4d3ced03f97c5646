#pragma once

namespace ts {

// Registers every script type of the game with the TypeRegistry (idempotent).
void RegisterGameTypes();

// Registers the script types of level `number`, the level of the folder game/levels/levelNN
// (NN = number with two digits). Each level folder defines its own in its register.cpp; a
// level folder is all a new level adds, since the build finds the folders and
// RegisterAllLevelTypes calls each of these in level order.
template <int number>
void RegisterLevelTypes();

// RegisterLevelTypes of every level folder there is, in level order. The build writes it
// (game/CMakeLists.txt), so that no list of levels is kept by hand.
void RegisterAllLevelTypes();

}  // namespace ts
