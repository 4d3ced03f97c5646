/*
 * Takes a scenario from file to exit status, writing every message to one stream. The command
 * table is completed by the extensions before parsing, because the parser accepts only commands it
 * finds there. The session is built after a successful parse, so a faulty scenario starts no
 * engine, and extensions are attached before the first step.
 */
#include "apps/scenario/scenario_runner.h"

#include <exception>
#include <memory>

#include "apps/scenario/scenario_error.h"
#include "apps/scenario/scenario_parser.h"
#include "apps/scenario/standard_commands.h"

namespace ts {

int RunScenarioSteps(const std::vector<ScenarioStep>& steps, const ScenarioCommandTable& commands,
                     ScenarioSession& session, std::ostream& out) {
    // Counts the failures already printed, so each call writes only those added since the last
    // one.
    size_t reported = 0;
    auto reportFailures = [&] {
        for (; reported < session.failures().size(); ++reported)
            out << session.failures()[reported] << '\n';
    };
    for (const ScenarioStep& step : steps) {
        const ScenarioCommand* command = commands.Find(step.command);
        try {
            if (!command || !command->run)
                throw std::runtime_error("no runner for command \"" + step.command + "\"");
            command->run(session, step);
        } catch (const std::exception& e) {
            // A command may record failures before it throws; printing them first keeps the output
            // in the order things happened.
            reportFailures();
            out << AtLine(step.file, step.line, e.what()) << '\n';
            return 1;
        }
        reportFailures();
    }
    return session.failures().empty() ? 0 : 1;
}

int RunScenarioFile(const std::filesystem::path& file, const ScenarioOptions& options,
                    std::ostream& out, const std::vector<ScenarioExtension*>& extensions) {
    ScenarioCommandTable commands = StandardScenarioCommands();
    for (ScenarioExtension* extension : extensions) extension->AddCommands(commands);
    std::vector<ScenarioStep> steps;
    try {
        steps = ParseScenarioFile(file, commands);
    } catch (const ScenarioError& e) {
        out << e.what() << '\n';
        return 1;
    }
    // Declared outside the try block so that the session lives through the run. The extensions are
    // borrowed and must outlive it.
    std::unique_ptr<ScenarioSession> session;
    try {
        session = std::make_unique<ScenarioSession>(options, extensions);
        for (ScenarioExtension* extension : extensions) extension->Attach(*session);
    } catch (const std::exception& e) {
        out << file.string() << ": " << e.what() << '\n';
        return 1;
    }
    return RunScenarioSteps(steps, commands, *session, out);
}

}  // namespace ts
