#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ts {

// `tensteps [COMMAND [ARGS]] [--assets DIR]... [--data-dir DIR]`, options anywhere. With no
// command the game opens in a window, and takes the window's own options too:
// `--scene NAME`, `--frames N` (quit after N frames), `--dump-on-quit FILE` and
// `--screenshot-on-quit FILE`. `validate` takes `--scenarios DIR`, the folder of the level
// scenarios (levelNN/win.scn).
struct CommandLine {
    std::string command;                 // empty when there were no arguments
    std::vector<std::string> arguments;  // what is left once the options are taken out
    std::vector<std::filesystem::path> assetRoots;
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> levelScenarios;
    bool help = false;  // --help or -h: the usage, and nothing else

    std::string scene;
    std::uint64_t frameLimit = 0;
    std::filesystem::path dumpOnQuit;
    std::filesystem::path screenshotOnQuit;
};

// Throws std::invalid_argument for an unknown option, one missing its value, a window
// option given with a command, or --scenarios given to another command than validate.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace ts
