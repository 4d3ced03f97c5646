/*
 * Passes the duty of clearing isManInMovement from guard to guard: only a guard with a non-null
 * level_ has it, so a repeated Release does nothing.
 */
#include "game/core/busy_guard.h"

#include <utility>

#include "game/core/level_script.h"

namespace ts {

BusyGuard::BusyGuard(LevelScript& level) : level_(&level) {
    level.isManInMovement = true;
}

// Empties the source, whose destructor would otherwise clear the flag while the new guard still
// holds it.
BusyGuard::BusyGuard(BusyGuard&& other) noexcept : level_(std::exchange(other.level_, nullptr)) {}

BusyGuard& BusyGuard::operator=(BusyGuard&& other) noexcept {
    if (this != &other) {
        Release();
        level_ = std::exchange(other.level_, nullptr);
    }
    return *this;
}

BusyGuard::~BusyGuard() {
    Release();
}

BusyGuard BusyGuard::Begin(LevelScript& level) {
    if (!level.IsPlaying()) return {};
    return BusyGuard(level);
}

void BusyGuard::Release() {
    if (level_) level_->isManInMovement = false;
    level_ = nullptr;
}

void BusyGuard::Keep() {
    level_ = nullptr;
}

}  // namespace ts
