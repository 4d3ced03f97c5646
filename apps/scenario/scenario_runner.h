#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "apps/scenario/scenario_command.h"
#include "apps/scenario/scenario_extension.h"
#include "apps/scenario/scenario_session.h"

namespace ts {

// Runs parsed steps in order on the session. A failed expectation is reported on `out` and
// the run goes on; a command that cannot be carried out (or game code that throws) is
// reported and ends the run. Returns 0 when every expectation held, else 1.
int RunScenarioSteps(const std::vector<ScenarioStep>& steps, const ScenarioCommandTable& commands,
                     ScenarioSession& session, std::ostream& out);

// Parses the file with the standard commands plus those of the extensions, sets up a
// session and runs it: the exit status of a scenario run, every message on `out`.
int RunScenarioFile(const std::filesystem::path& file, const ScenarioOptions& options,
                    std::ostream& out, const std::vector<ScenarioExtension*>& extensions = {});

}  // namespace ts
