#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/scenario/scenario_command.h"
#include "apps/scenario/scenario_extension.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace ts {

class HeadlessRunner;
class HeadlessPointer;
class HeadlessDevice;

struct ScenarioOptions {
    // Asset roots searched in order; empty means the default roots.
    std::vector<std::filesystem::path> assetRoots;
    // Where prefs live (saved when the run ends, as when the game quits); empty means a
    // fresh temporary directory, removed when the run ends.
    std::filesystem::path dataDir;
    // The drawable size the run pretends to have, in device pixels.
    int screenWidth = 1080;
    int screenHeight = 1920;
};

// Everything one scenario run works on: a headless engine at a fixed 60 frames a second,
// its pointer and device, the prefs in the data directory, the log since the run began,
// and the expectations that failed so far.
class ScenarioSession {
  public:
    ScenarioSession(const ScenarioOptions& options, std::vector<ScenarioExtension*> extensions);
    ~ScenarioSession();
    ScenarioSession(const ScenarioSession&) = delete;
    ScenarioSession& operator=(const ScenarioSession&) = delete;

    Engine& engine();
    HeadlessRunner& runner() { return *runner_; }
    HeadlessPointer& pointer();
    HeadlessDevice& device();
    const LogCapture& log() const { return log_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    double frameTime() const;

    void StepFrames(int frames);
    // Loads the scene and runs frames until it is there and its first frame has run.
    void StartScene(const std::string& name);

    // How the next rewarded video ends; an ad service takes it once per video, and later
    // videos end with a reward again unless the scenario says otherwise.
    void SetNextAdOutcome(AdOutcome outcome) { nextAd_ = outcome; }
    AdOutcome TakeNextAdOutcome();

    // The analytics events of the first extension that keeps them; nothing when none does.
    std::optional<std::vector<std::string>> SentEvents() const;

    // Records a failed expectation as "file:line: expected …, saw …"; the run goes on.
    void Expect(const ScenarioStep& step, bool held, const std::string& expected,
                const std::string& saw);
    const std::vector<std::string>& failures() const { return failures_; }

  private:
    std::filesystem::path dataDir_;
    bool removeDataDir_ = false;
    LogCapture log_;
    std::unique_ptr<HeadlessRunner> runner_;
    std::vector<ScenarioExtension*> extensions_;
    AdOutcome nextAd_ = AdOutcome::Reward;
    std::vector<std::string> failures_;
};

}  // namespace ts
