#include "tests/game/support/test_level_moves.h"

#include "tests/game/support/game_harness.h"

namespace ts {

void PlayAllSteps(GameHarness& game) {
    game.Tap("Lamp");
    game.Tap("Window");
    game.Drag("Key", "Door");
    game.Advance(0.6);  // the taps count when their tap has played out
    game.Drag("Apple", "Basket");
}

}  // namespace ts
