#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ts {

// `tensteps [COMMAND [ARGS]] [--assets DIR]... [--data-dir DIR]`, options anywhere. With no
// command the game opens in a window, and takes the window's own options too:
// `--scene NAME`, `--frames N` (quit after N frames), `--dump-on-quit FILE` and
// `--screenshot-on-quit FILE`.
struct CommandLine {
    std::string command;                 // empty when there were no arguments
    std::vector<std::string> arguments;  // what is left once the options are taken out
    std::vector<std::filesystem::path> assetRoots;
    std::filesystem::path dataDir;

    std::string scene;
    std::uint64_t frameLimit = 0;
    std::filesystem::path dumpOnQuit;
    std::filesystem::path screenshotOnQuit;
};

// Throws std::invalid_argument for an unknown option, one missing its value, or a window
// option given with a command.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace ts
