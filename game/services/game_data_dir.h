#pragma once

#include <filesystem>

namespace ts {

// The directory the game keeps its files in on this machine: the one the prefs were opened
// in (the folder of Prefs::Store().file()). Empty while the prefs are kept in memory only,
// in which case nothing else is written to disk either.
std::filesystem::path GameDataDir();

}  // namespace ts
