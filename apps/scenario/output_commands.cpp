#include "apps/scenario/command_handlers.h"
#include "apps/scenario/scenario_session.h"
#include "apps/scenario/state_dump.h"
#include "platform/sdl/snapshot.h"

namespace ts::commands {

// A relative file is taken from the working directory, as `dump` takes it.
void Snapshot(ScenarioSession& session, const ScenarioStep& step) {
    WriteSnapshot(session.engine(), step.args[0].text);
}

void Dump(ScenarioSession& session, const ScenarioStep& step) {
    WriteStateFile(session.engine(), step.args[0].text);
}

}  // namespace ts::commands
