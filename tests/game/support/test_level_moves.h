#pragma once

namespace ts {

class GameHarness;

// The four steps that win the test level "Level_Test" through real taps and drags; the last
// one starts its win sequence.
void PlayAllSteps(GameHarness& game);

}  // namespace ts
