#include "apps/tensteps/command_line.h"

#include <charconv>
#include <stdexcept>

namespace ts {

namespace {

// What an option's value is, for the message when it is missing.
const char* ValueOf(const std::string& option) {
    if (option == "--assets" || option == "--data-dir" || option == "--scenarios")
        return "a directory";
    if (option == "--scene") return "a scene name";
    if (option == "--frames") return "a number of frames";
    if (option == "--dump-on-quit" || option == "--screenshot-on-quit") return "a file";
    return nullptr;
}

std::uint64_t FrameCount(const std::string& text) {
    std::uint64_t frames = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (error != std::errc() || end != text.data() + text.size() || frames == 0)
        throw std::invalid_argument("--frames needs a number of frames, not " + text);
    return frames;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool windowOption = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (const char* value = ValueOf(arg)) {
            if (i + 1 == args.size()) throw std::invalid_argument(arg + " needs " + value);
            const std::string& given = args[++i];
            if (arg == "--assets") {
                line.assetRoots.emplace_back(given);
            } else if (arg == "--data-dir") {
                line.dataDir = given;
            } else if (arg == "--scenarios") {
                line.levelScenarios = given;
            } else {
                windowOption = true;
                if (arg == "--scene")
                    line.scene = given;
                else if (arg == "--frames")
                    line.frameLimit = FrameCount(given);
                else if (arg == "--dump-on-quit")
                    line.dumpOnQuit = given;
                else
                    line.screenshotOnQuit = given;
            }
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw std::invalid_argument("unknown option " + arg);
        } else if (line.command.empty()) {
            line.command = arg;
        } else {
            line.arguments.push_back(arg);
        }
    }
    if (line.levelScenarios && line.command != "validate")
        throw std::invalid_argument("--scenarios is validate's: the folder of the level scenarios");
    if (windowOption && !line.command.empty())
        throw std::invalid_argument(line.command +
                                    " does not open the window; --scene, --frames, "
                                    "--dump-on-quit and --screenshot-on-quit are the window's");
    return line;
}

}  // namespace ts
