/*
 * Runs the sample's scenario file from start to end, and checks that its assets pass validation.
 * The winning run must return 0 and print nothing. The failure test then makes copies of that
 * scenario, each with one piece of text swapped, and expects status 1 and a single report that
 * names the changed line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/scenario/scenario_runner.h"
#include "engine/resources/validator.h"
#include "tests/apps/scenario_fixture.h"

namespace ts {
namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SampleScenario : public ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        options.assetRoots = {SampleDir() / "assets"};
    }
    int RunFile(const std::filesystem::path& file) {
        std::ostringstream out;
        // The output is replaced on each run, so checks made in a loop see only the latest report.
        int status = RunScenarioFile(file, options, out);
        output = out.str();
        return status;
    }
};

TEST_F(SampleScenario, AssetsPassTheValidator) {
    EXPECT_EQ(ValidateAssets({SampleDir() / "assets"}), std::vector<std::string>{});
}

TEST_F(SampleScenario, WinsThroughTapsDragsWaitsAndAClick) {
    EXPECT_EQ(RunFile(SampleDir() / "win.scn"), 0) << output;
    EXPECT_EQ(output, "");
}

// A copy of the winning scenario with one line changed fails, naming that line.
TEST_F(SampleScenario, ABrokenLineFailsWithItsNumber) {
    struct Case {
        std::string line;         // the line of win.scn to change, as written there
        std::string replacement;  // what the copy has instead
        std::string message;      // what the run reports after "copy.scn:N: "
    };
    // The messages are matched as prefixes, which is why the log case can stop at "saw " and leave
    // out what follows.
    const Case cases[] = {
        {"tap Chest", "poke Chest", "unknown command \"poke\""},
        {"expect text Label \"Open\"", "expect text Label \"Shut\"",
         "expected text of /Label \"Shut\", saw \"Open\""},
        {"expect pref KeyPlaced 1", "expect pref KeyPlaced 2", "expected pref KeyPlaced 2, saw 1"},
        {"expect active /Door/Open", "expect inactive /Door/Open",
         "expected \"/Door/Open\" inactive, saw it active (/Door/Open)"},
        {"expect log \"chest opened\"", "expect log \"chest closed\"",
         "expected a log line with \"chest closed\", saw "},
        {"expect text Caption \"Hints: 1\"", "expect text Caption \"Hints: 2\"",
         "expected text of /Hud/HintButton/Caption \"Hints: 2\", saw \"Hints: 1\""},
        {"drag Key DropZone", "drag Key DropZon", "no object named \"DropZon\""},
    };
    std::string original = ReadText(SampleDir() / "win.scn");
    for (const Case& c : cases) {
        size_t at = original.find(c.line);
        // Stops the test if win.scn no longer holds this text, or could not be read and came back
        // empty; the replace below needs a valid position.
        ASSERT_NE(at, std::string::npos) << c.line;
        int lineNumber =
            1 + static_cast<int>(std::count(original.begin(), original.begin() + at, '\n'));
        std::string broken = original;
        broken.replace(at, c.line.size(), c.replacement);
        std::filesystem::path copy = WriteFile("copy.scn", broken);

        EXPECT_EQ(RunFile(copy), 1) << c.replacement;
        std::string where = copy.string() + ":" + std::to_string(lineNumber) + ": ";
        // Searching backwards from position 0 can only match at the very start, so 0 means that
        // the report begins with this text.
        EXPECT_EQ(output.rfind(where + c.message, 0), 0u) << c.replacement << "\n" << output;
        // One newline means one report: the run did not go on to list further failures.
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    }
}

}  // namespace
}  // namespace ts
