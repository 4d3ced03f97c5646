#pragma once

namespace ts {

class LevelScript;

// How far a level is towards its win, as its progress bar counts it.
struct LevelSteps {
    int done = 0;
    int goal = 0;
};

// Most levels count totalSteps of maxTotalSteps; levels 1 and 2 count their own kind of
// step (pieces of rope, blows) and show those on the bar.
LevelSteps StepsOf(const LevelScript& level);

}  // namespace ts
