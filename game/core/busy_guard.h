#pragma once

#include "engine/core/ref.h"

namespace ts {

class LevelScript;

// Holds the level busy while its character acts (isManInMovement): the level's companions
// refuse taps and drags meanwhile (LevelScript::IsIdle). Taken with Begin, which refuses (an
// empty guard) once the level is won or dead, since a finished level starts no action; the
// action's sequence takes the guard along and lets go where the level's rules clear the
// flag:
//
//     void Level_17::ManInAction(...) {
//         BusyGuard busy = BusyGuard::Begin(*this);
//         if (busy) StartSequence(Serve(std::move(busy), ...));
//     }
//     Sequence Level_17::Serve(BusyGuard busy, ...) {
//         ...
//         busy.Release();                  // free again a moment before the end
//         co_await Wait(0.1);
//     }
//
// An action that leaves the flag set for good (the last step, a trap) calls Keep().
// A guard that goes while still holding (its sequence ended or was stopped first) lets go.
class BusyGuard {
  public:
    BusyGuard() = default;
    BusyGuard(BusyGuard&& other) noexcept;
    BusyGuard& operator=(BusyGuard&& other) noexcept;
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
    ~BusyGuard();

    static BusyGuard Begin(LevelScript& level);

    // Whether it holds the level busy.
    explicit operator bool() const { return static_cast<bool>(level_); }
    // Clears the flag now.
    void Release();
    // The flag stays set for good; the guard holds nothing more.
    void Keep();

  private:
    explicit BusyGuard(LevelScript& level);

    Ref<LevelScript> level_;
};

}  // namespace ts
