/*
 * Parses a scenario, runs it in a headless session and draws the engine's final state to a
 * picture. A failure to parse or start returns before anything is drawn, while a failed step still
 * leads to the picture.
 */
#include "apps/tensteps/scenario_snapshot.h"

#include <exception>
#include <memory>

#include "apps/scenario/scenario_error.h"
#include "apps/scenario/scenario_parser.h"
#include "apps/scenario/scenario_runner.h"
#include "apps/scenario/standard_commands.h"
#include "platform/sdl/snapshot.h"

namespace ts {

int RunScenarioSnapshot(const std::filesystem::path& scenario, const std::filesystem::path& picture,
                        const ScenarioOptions& options, std::ostream& out,
                        const std::vector<ScenarioExtension*>& extensions) {
    ScenarioCommandTable commands = StandardScenarioCommands();
    // The extensions' commands must be in the table before parsing, which looks the scenario's
    // commands up there.
    for (ScenarioExtension* extension : extensions) extension->AddCommands(commands);
    std::vector<ScenarioStep> steps;
    // Held outside the try block because the steps and the picture need the session after setup is
    // done.
    std::unique_ptr<ScenarioSession> session;
    try {
        steps = ParseScenarioFile(scenario, commands);
        session = std::make_unique<ScenarioSession>(options, extensions);
        for (ScenarioExtension* extension : extensions) extension->Attach(*session);
    } catch (const ScenarioError& e) {
        out << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        out << scenario.string() << ": " << e.what() << '\n';
        return 1;
    }
    int status = RunScenarioSteps(steps, commands, *session, out);
    try {
        WriteSnapshot(session->engine(), picture);
    } catch (const std::exception& e) {
        out << "tensteps snapshot: " << e.what() << '\n';
        return 1;
    }
    return status;
}

}  // namespace ts
