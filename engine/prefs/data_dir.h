#pragma once

#include <filesystem>

namespace ts {

// Where the game keeps what it stores on this machine: $XDG_DATA_HOME/tensteps when
// XDG_DATA_HOME is an absolute path, otherwise ~/.local/share/tensteps.
std::filesystem::path DefaultDataDir();

}  // namespace ts
