#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ts {

class ScenarioCommandTable;
class ScenarioSession;

// How the next rewarded video ends, as `ads next` sets it.
enum class AdOutcome { Reward, Close, Fail };

// What the game plugs into a scenario run: its own commands, its ad service (which reads
// the outcome `ads next` chose) and the analytics events `expect event` looks at.
class ScenarioExtension {
  public:
    virtual ~ScenarioExtension() = default;
    // Adds commands, or replaces built-in ones, before the scenario is parsed.
    virtual void AddCommands(ScenarioCommandTable&) {}
    // The engine, devices and prefs are ready; the first command has not run yet. The
    // session outlives every call the run makes into this extension.
    virtual void Attach(ScenarioSession&) {}
    // Names of the analytics events sent so far, oldest first; nothing when this extension
    // does not keep events.
    virtual std::optional<std::vector<std::string>> SentEvents() const { return std::nullopt; }
};

}  // namespace ts
