#pragma once

namespace ts {

// Registers AudioSource with the TypeRegistry; safe to call more than once.
void RegisterAudioTypes();

}  // namespace ts
