#include "apps/tensteps/command_line.h"

#include <stdexcept>

namespace ts {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--assets" || arg == "--data-dir") {
            if (i + 1 == args.size()) throw std::invalid_argument(arg + " needs a directory");
            std::filesystem::path dir = args[++i];
            if (arg == "--assets")
                line.assetRoots.push_back(dir);
            else
                line.dataDir = dir;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw std::invalid_argument("unknown option " + arg);
        } else if (line.command.empty()) {
            line.command = arg;
        } else {
            line.arguments.push_back(arg);
        }
    }
    return line;
}

}  // namespace ts
