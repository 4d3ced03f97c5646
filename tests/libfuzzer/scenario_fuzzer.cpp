// The scenario parser on any bytes, with every command `tensteps run` knows: it parses them
// or throws ScenarioError naming the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "apps/scenario/scenario_error.h"
#include "apps/scenario/scenario_parser.h"
#include "apps/scenario/standard_commands.h"
#include "apps/tensteps/game_scenario_extension.h"

namespace {

const std::string kFile = "fuzz.scn";

const ts::ScenarioCommandTable& GameCommands() {
    // The lambda runs once, on the first call, and later inputs share the table.
    static const ts::ScenarioCommandTable commands = [] {
        ts::ScenarioCommandTable table = ts::StandardScenarioCommands();
        ts::GameScenarioExtension().AddCommands(table);
        return table;
    }();
    return commands;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        // Each step must carry the file name passed in, a line counted from 1 and a command the
        // same table knows; libFuzzer reports the abort as a crash.
        for (const ts::ScenarioStep& step : ts::ParseScenario(text, kFile, GameCommands()))
            if (step.file != kFile || step.line < 1 || !GameCommands().Find(step.command))
                std::abort();
    } catch (const ts::ScenarioError& e) {
        // Compares the first nine characters with "fuzz.scn:"; a shorter message gives a shorter
        // piece and aborts as well.
        if (std::string_view(e.what()).substr(0, kFile.size() + 1) != kFile + ":") std::abort();
    }
    return 0;
}
