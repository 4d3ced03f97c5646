/*
 * Works out the data folder from the environment, then the user database, then the working
 * directory; it only builds the path and does not create the folder.
 */
#include "engine/prefs/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace ts {

namespace {

std::filesystem::path HomeDir() {
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with found left null, so both are checked. pw_dir points
    // into buffer and is copied into the returned path before buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_dir;
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    // Relative values are to be ignored, as for every XDG base directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / "tensteps";
    }
    return HomeDir() / ".local" / "share" / "tensteps";
}

}  // namespace ts
