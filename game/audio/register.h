#pragma once

namespace ts {

// Registers SoundManagerVellom, VibrationManager and AudioSourceCheck; safe to call again.
void RegisterAudioGameTypes();

}  // namespace ts
