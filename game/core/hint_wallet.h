#pragma once

namespace ts {

// The player's hints, kept in the prefs under "Hints". The count read back is never
// negative and never past kMostHints, whatever the file holds, and adding saturates there,
// so no stored value can turn the wallet over into a negative count.
inline constexpr int kMostHints = 99999;

int HintWallet();
// Stores `hints` (brought into 0..kMostHints) and saves at once: hints are bought with
// videos, and a crash right after must not lose them.
void SetHintWallet(int hints);
void AddToHintWallet(int hints);

}  // namespace ts
