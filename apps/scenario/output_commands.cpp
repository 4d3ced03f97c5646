#include <stdexcept>

#include "apps/scenario/command_handlers.h"
#include "apps/scenario/scenario_session.h"
#include "apps/scenario/state_dump.h"

namespace ts::commands {

void Snapshot(ScenarioSession&, const ScenarioStep& step) {
    throw std::runtime_error("snapshot " + step.args[0].text +
                             ": pictures need the desktop renderer, which this build does "
                             "not have yet");
}

void Dump(ScenarioSession& session, const ScenarioStep& step) {
    WriteStateFile(session.engine(), step.args[0].text);
}

}  // namespace ts::commands
