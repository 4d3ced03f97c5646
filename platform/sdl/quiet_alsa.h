#pragma once

namespace ts {

// ALSA's own library prints several lines of configuration errors to stderr for every
// device it fails to find, before SDL can say anything. On a machine without a sound card
// the player should read one line, the audio out's own, so ALSA's printer is turned off.
// Harmless where ALSA is missing or not the driver SDL picks.
void QuietAlsaDiagnostics();

}  // namespace ts
