#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "apps/scenario/scenario_extension.h"
#include "apps/scenario/scenario_session.h"

namespace ts {

// `tensteps snapshot`: runs the scenario as `run` does, then writes the frame where it ended
// as a PNG, drawn by the software renderer (no display needed). The picture is written
// whether or not the expectations held, unless the scenario could not start. Returns the
// run's status, or 1 when the picture cannot be written; messages go to `out`.
int RunScenarioSnapshot(const std::filesystem::path& scenario, const std::filesystem::path& picture,
                        const ScenarioOptions& options, std::ostream& out,
                        const std::vector<ScenarioExtension*>& extensions);

}  // namespace ts
