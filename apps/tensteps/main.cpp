#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/scenario/scenario_runner.h"
#include "apps/scenario/scenario_session.h"
#include "apps/scenario/state_dump.h"
#include "apps/tensteps/command_line.h"
#include "engine/log/log.h"
#include "engine/resources/register.h"
#include "engine/resources/resources.h"
#include "engine/resources/validator.h"

namespace {

constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: tensteps run FILE.scn [--data-dir DIR] [--assets DIR]...\n"
    "       tensteps validate [--assets DIR]...\n"
    "       tensteps dump SCENE OUT.json [--data-dir DIR] [--assets DIR]...\n";

int Usage(const std::string& problem) {
    std::cerr << "tensteps: " << problem << "\n" << kUsage;
    return kUsageError;
}

ts::ScenarioOptions OptionsOf(const ts::CommandLine& line) {
    ts::ScenarioOptions options;
    options.assetRoots = line.assetRoots;
    options.dataDir = line.dataDir;
    return options;
}

int Run(const ts::CommandLine& line) {
    if (line.arguments.size() != 1) return Usage("run takes one scenario file");
    return ts::RunScenarioFile(line.arguments[0], OptionsOf(line), std::cerr);
}

int Validate(const ts::CommandLine& line) {
    if (!line.arguments.empty()) return Usage("validate takes no file, only --assets");
    std::vector<std::filesystem::path> roots =
        line.assetRoots.empty() ? ts::Resources::DefaultRoots() : line.assetRoots;
    std::vector<std::string> faults = ts::ValidateAssets(roots);
    for (const std::string& fault : faults) std::cerr << fault << '\n';
    if (!faults.empty()) return 1;
    std::cout << "assets valid\n";
    return 0;
}

int Dump(const ts::CommandLine& line) {
    if (line.arguments.size() != 2) return Usage("dump takes a scene name and an output file");
    try {
        ts::ScenarioSession session(OptionsOf(line), {});
        session.StartScene(line.arguments[0]);
        ts::WriteStateFile(session.engine(), line.arguments[1]);
    } catch (const std::exception& e) {
        std::cerr << "tensteps dump: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ts::CommandLine line;
    try {
        line = ts::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        return Usage(e.what());
    }
    if (line.command.empty()) {
        std::cerr << "tensteps: the desktop window comes with the SDL backend, which this build "
                     "does not have yet; headless commands work:\n"
                  << kUsage;
        return kUsageError;
    }
    ts::RegisterEngineTypes();
    ts::Log::SetConsoleLevel(ts::LogLevel::Warning);
    if (line.command == "run") return Run(line);
    if (line.command == "validate") return Validate(line);
    if (line.command == "dump") return Dump(line);
    return Usage("unknown command " + line.command);
}
