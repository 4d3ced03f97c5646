/*
 * Sets up a scratch directory for each test and runs scenario text in it the way the tests need:
 * parse, build a session, attach the extensions, run the steps. Text and messages stay in memory,
 * and the session is kept after the run for the test to inspect, until the next Run or TearDown
 * ends it.
 */
#include "tests/apps/scenario_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "apps/scenario/scenario_error.h"
#include "apps/scenario/scenario_parser.h"
#include "apps/scenario/scenario_runner.h"
#include "apps/scenario/standard_commands.h"
#include "engine/log/log.h"
#include "engine/resources/register.h"
#include "tests/apps/pointer_probe.h"

namespace ts {

void ScenarioFixture::SetUp() {
    RegisterEngineTypes();
    RegisterAppTestTypes();
    Log::SetConsoleLevel(LogLevel::Warning);
    std::string pattern = (std::filesystem::temp_directory_path() / "apps-test-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so pattern is the path of the new directory
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    std::filesystem::create_directories(dir / "assets" / "scenes");
    options.assetRoots = {dir / "assets", SampleDir() / "assets"};
}

void ScenarioFixture::TearDown() {
    // The session must end first, since it may still use files below dir.
    session.reset();
    std::filesystem::remove_all(dir);
}

std::filesystem::path ScenarioFixture::SampleDir() {
    return std::filesystem::path(TENSTEPS_TEST_DATA) / "sample";
}

std::filesystem::path ScenarioFixture::WriteFile(const std::filesystem::path& relative,
                                                 const std::string& text) {
    std::filesystem::path path = dir / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

void ScenarioFixture::AddScene(const std::string& name, const std::string& json) {
    WriteFile(std::filesystem::path("assets") / "scenes" / (name + ".json"), json);
}

int ScenarioFixture::Run(const std::string& text,
                         const std::vector<ScenarioExtension*>& extensions) {
    ScenarioCommandTable commands = StandardScenarioCommands();
    for (ScenarioExtension* extension : extensions) extension->AddCommands(commands);
    std::ostringstream out;
    // Stays 1 when parsing or building the session throws.
    int status = 1;
    // The old session ends before the new one opens, as both may use the same data directory. A
    // text that does not parse leaves session null.
    session.reset();
    try {
        std::vector<ScenarioStep> steps = ParseScenario(text, "t.scn", commands);
        session = std::make_unique<ScenarioSession>(options, extensions);
        for (ScenarioExtension* extension : extensions) extension->Attach(*session);
        status = RunScenarioSteps(steps, commands, *session, out);
    } catch (const ScenarioError& e) {
        out << e.what() << '\n';
    }
    output = out.str();
    return status;
}

}  // namespace ts
