#pragma once

namespace ts {

// Input has no component types of its own; the call keeps module registration uniform.
void RegisterInputTypes();

}  // namespace ts
