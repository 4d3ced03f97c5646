/*
 * Holds the scenario parser to one property: parsing a text whole must give what parsing its lines
 * one by one predicts. Each damaged text is split into lines, every line gets a verdict of its
 * own, and the verdicts are put together into the exact error text or the list of step lines
 * expected from the whole. Both parses use the same command table and file name, so a difference
 * can only come from how lines are treated together. A separate test parses the undamaged corpus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/scenario/scenario_error.h"
#include "apps/scenario/scenario_parser.h"
#include "apps/scenario/standard_commands.h"
#include "apps/tensteps/game_scenario_extension.h"
#include "fuzz_loop.h"

namespace ts {
namespace {

constexpr std::uint64_t kSeed = 0x5C3A7A10;
constexpr size_t kCases = 3000;
const std::string kFile = "fuzz.scn";

// The commands `tensteps run` knows: the standard ones and the game's.
ScenarioCommandTable GameCommands() {
    ScenarioCommandTable commands = StandardScenarioCommands();
    GameScenarioExtension().AddCommands(commands);
    return commands;
}

// Splits at '\n' alone and keeps empty lines, so that index + 1 is the line number: "a\n" gives
// "a" and "", and an empty text gives one empty line. The views point into `text`, which has to
// outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

// What one line says alone: empty when it parses, else the reason the parser gives.
struct LineVerdict {
    bool parses = true;
    bool isCommand = false;
    std::string what;
};

LineVerdict ParseAlone(std::string_view line, const ScenarioCommandTable& commands) {
    LineVerdict verdict;
    try {
        // A line that parses but yields no step is valid and must not be counted among the command
        // lines.
        verdict.isCommand = !ParseScenario(line, kFile, commands).empty();
    } catch (const ScenarioError& e) {
        const std::string prefix = kFile + ":1: ";
        std::string message = e.what();
        verdict.parses = false;
        verdict.what = StartsWith(message, prefix) ? message.substr(prefix.size()) : message;
    }
    return verdict;
}

// A scenario's lines do not affect one another: the whole text fails exactly at the lines
// that fail alone, each named by its own number with the reason it gives alone, and
// otherwise yields one step per command line, numbered as in the file.
std::string CheckScenario(const Mutant& mutant, const ScenarioCommandTable& commands) {
    std::vector<std::string_view> lines = Lines(mutant.text);
    std::string expectedFaults;
    std::vector<int> commandLines;
    for (size_t i = 0; i < lines.size(); ++i) {
        LineVerdict alone = ParseAlone(lines[i], commands);
        int number = static_cast<int>(i + 1);
        if (!alone.parses) {
            // The separator goes between faults and not after the last, because the result is
            // compared with the parser's message character for character.
            if (!expectedFaults.empty()) expectedFaults += '\n';
            expectedFaults += AtLine(kFile, number, alone.what);
        } else if (alone.isCommand) {
            commandLines.push_back(number);
        }
    }
    try {
        std::vector<ScenarioStep> steps = ParseScenario(mutant.text, kFile, commands);
        if (!expectedFaults.empty()) return "parsed, though lines fail alone:\n" + expectedFaults;
        if (steps.size() != commandLines.size())
            return std::to_string(steps.size()) + " steps for " +
                   std::to_string(commandLines.size()) + " command lines";
        for (size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].line != commandLines[i] || steps[i].file != kFile)
                return "step " + std::to_string(i) + " names " + steps[i].file + ":" +
                       std::to_string(steps[i].line) + ", expected line " +
                       std::to_string(commandLines[i]);
            if (!commands.Find(steps[i].command))
                return "step " + std::to_string(i) + " has unknown command " + steps[i].command;
        }
    } catch (const ScenarioError& e) {
        // Also catches a text that fails as a whole though each line parses alone, since the
        // expected text is then empty.
        if (e.what() != expectedFaults)
            return std::string("the error reads\n") + e.what() + "\nbut the lines alone say\n" +
                   expectedFaults;
    }
    return "";
}

TEST(ScenarioFuzzTest, EveryScenarioOfTheRepositoryParses) {
    ScenarioCommandTable commands = GameCommands();
    for (const CorpusFile& file : ReadCorpus(TestDataDir(), ".scn"))
        EXPECT_NO_THROW(ParseScenario(file.text, file.name, commands)) << file.name;
}

TEST(ScenarioFuzzTest, DamagedScenariosFailAtTheirOwnLinesOnly) {
    ScenarioCommandTable commands = GameCommands();
    FuzzCorpus(kSeed, kCases, ReadCorpus(TestDataDir(), ".scn"),
               [&](const Mutant& mutant) { return CheckScenario(mutant, commands); });
}

}  // namespace
}  // namespace ts
