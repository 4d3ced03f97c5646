#pragma once

namespace ts {

// Registers every script type of the game with the TypeRegistry (idempotent).
void RegisterGameTypes();

}  // namespace ts
