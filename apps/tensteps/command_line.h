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
// scenarios (levelNN/win.scn). `monkey` takes `--level N` (counted from 1, as the player sees
// it), `--seconds S` (of game time) and `--seed K`.
struct CommandLine {
    std::string command;                 // empty when there were no arguments
    std::vector<std::string> arguments;  // what is left once the options are taken out
    std::vector<std::filesystem::path> assetRoots;
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> levelScenarios;
    bool help = false;  // --help or -h: the usage, and nothing else

    std::optional<int> level;
    double seconds = 60;
    std::uint32_t seed = 1;

    std::string scene;
    std::uint64_t frameLimit = 0;
    std::filesystem::path dumpOnQuit;
    std::filesystem::path screenshotOnQuit;
};

// Throws std::invalid_argument for an unknown option, one missing its value, a window
// option given with a command, --scenarios given to another command than validate, or
// --level, --seconds or --seed given to another command than monkey or with a value out of
// range (a level from 1, seconds above 0, a seed from 0 to 4294967295).
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace ts
