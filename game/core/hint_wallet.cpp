#include "game/core/hint_wallet.h"

#include <algorithm>

#include "engine/prefs/prefs.h"

namespace ts {

namespace {

constexpr const char* kWalletKey = "Hints";

}  // namespace

int HintWallet() {
    return std::clamp(Prefs::GetInt(kWalletKey, 0), 0, kMostHints);
}

void SetHintWallet(int hints) {
    Prefs::SetInt(kWalletKey, std::clamp(hints, 0, kMostHints));
    Prefs::Save();
}

void AddToHintWallet(int hints) {
    // Both sides are within 0..kMostHints in size, so the sum cannot overflow.
    SetHintWallet(HintWallet() + std::clamp(hints, -kMostHints, kMostHints));
}

}  // namespace ts
