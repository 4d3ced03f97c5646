#pragma once

#include <ostream>

#include "apps/tensteps/command_line.h"

namespace ts {

// The scene the window starts with when --scene does not name one.
inline constexpr const char* kFirstScene = "Splash";

// `tensteps` with no command: the game in a window from the scene the command line names,
// with the prefs of its data directory (the default one unless --data-dir). When the run
// ends it writes the state dump and the screenshot the command line asks for. Returns the
// exit status; problems go to `err`.
int PlayInWindow(const CommandLine& line, std::ostream& err);

}  // namespace ts
