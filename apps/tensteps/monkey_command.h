#pragma once

#include <ostream>

#include "apps/tensteps/command_line.h"

namespace ts {

// `tensteps monkey --level N --seconds S --seed K`: one launch of the game, headless, in a
// fresh data directory (or --data-dir), playing level N at random run after run (each a
// fresh start of the play scene) for S seconds of game time, stepping frames as fast as it
// can, with the level's invariants (apps/monkey/level_invariants.h) checked after every
// frame. Reports the runs on `out` and returns 0; when something breaks, prints the seed,
// what broke and a scenario replaying the launch up to that frame with `tensteps run`, and
// returns 1.
int RunMonkey(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace ts
