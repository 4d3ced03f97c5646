#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ts {

// `tensteps COMMAND [ARGS] [--assets DIR]... [--data-dir DIR]`, options anywhere after the
// command.
struct CommandLine {
    std::string command;                 // empty when there were no arguments
    std::vector<std::string> arguments;  // what is left once the options are taken out
    std::vector<std::filesystem::path> assetRoots;
    std::filesystem::path dataDir;
};

// Throws std::invalid_argument for an unknown option or one missing its value.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace ts
