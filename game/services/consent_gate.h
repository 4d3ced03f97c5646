#pragma once

#include <functional>

namespace ts {

// Nothing the analytics services collect may leave the game before the player has answered
// the consent form. Every report to them (events, revenue records, their start and
// collection switch) passes here: while an answer is awaited it is held, in order, and the
// answer then sends the held reports (accepted) or drops them (rejected). An answer is
// awaited while the consent platform says the player must still be asked (or cannot tell
// yet), and from the first held report until the answer settles it; a player who answered
// on an earlier launch is not asked again, so nothing of theirs is held. Held reports belong
// to the running launch (the engine): they are lost with it, as they would be when the game
// is closed.
class ConsentGate {
  public:
    ConsentGate() = delete;

    // Sends `report` now, or holds it while an answer is awaited. Sent now, a failure
    // reaches the caller as the call itself would have (callers guard their calls with
    // CallService); a held report that fails when it goes out is ignored.
    static void Report(std::function<void()> report);
    // The player answered the consent form.
    static void Answered(bool accepted);
    // The consent platform asks nobody here (the player is outside the rules' reach):
    // whatever was held goes out.
    static void NotAsked();
};

}  // namespace ts
