#pragma once

#include <utility>

namespace ts {

// Outside services (ads, analytics, consent, remote values) may fail in ways the game can
// do nothing about; such a failure must never reach the player, so it is dropped here and
// the caller carries on as if the call had not been made.
template <class Work>
void CallService(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) {
    }
}

}  // namespace ts
