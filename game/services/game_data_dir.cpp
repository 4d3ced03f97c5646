/*
 * Derives the game's data folder from the prefs file's path, passing an empty path through as
 * empty.
 */
#include "game/services/game_data_dir.h"

#include "engine/prefs/prefs.h"

namespace ts {

std::filesystem::path GameDataDir() {
    const std::filesystem::path& file = Prefs::Store().file();
    return file.empty() ? std::filesystem::path() : file.parent_path();
}

}  // namespace ts
