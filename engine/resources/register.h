#pragma once

namespace ts {

// Registers the component types of every engine module; safe to call again.
void RegisterEngineTypes();

}  // namespace ts
