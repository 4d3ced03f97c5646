#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "apps/scenario/scenario_command.h"

namespace ts {

// Parses a whole scenario against the known commands. Throws ScenarioError listing every
// faulty line, one "file:line: what" per line of the message; `file` is the name used in
// those messages.
std::vector<ScenarioStep> ParseScenario(std::string_view text, const std::string& file,
                                        const ScenarioCommandTable& commands);

// Reads and parses a scenario file; messages name it as given.
std::vector<ScenarioStep> ParseScenarioFile(const std::filesystem::path& path,
                                            const ScenarioCommandTable& commands);

}  // namespace ts
