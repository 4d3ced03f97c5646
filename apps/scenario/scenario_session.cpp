/*
 * Sets up and tears down the world a scenario runs in: data directory, prefs, resources and a
 * headless engine. Commands reach the engine and its devices through it, advance time by stepping
 * frames, and record failed expectations that the runner prints. Prefs and Resources are global,
 * so only one session should exist at a time.
 */
#include "apps/scenario/scenario_session.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "apps/scenario/scenario_error.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/register.h"
#include "engine/resources/resources.h"
#include "platform/headless/headless_runner.h"

namespace ts {

namespace {

std::filesystem::path MakeTemporaryDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tensteps-run-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs the string's own writable
    // buffer and the result is in `pattern`.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary data directory in " +
                                 std::filesystem::temp_directory_path().string());
    return pattern;
}

}  // namespace

ScenarioSession::ScenarioSession(const ScenarioOptions& options,
                                 std::vector<ScenarioExtension*> extensions)
    : extensions_(std::move(extensions)) {
    RegisterEngineTypes();
    if (options.dataDir.empty()) {
        dataDir_ = MakeTemporaryDataDir();
        // Only a directory made here is deleted at the end; one given in the options is kept.
        removeDataDir_ = true;
    } else {
        dataDir_ = options.dataDir;
        std::error_code error;
        std::filesystem::create_directories(dataDir_, error);
        if (error)
            throw std::runtime_error("cannot make the data directory " + dataDir_.string() + ": " +
                                     error.message());
    }
    Prefs::Open(dataDir_);
    Resources::SetRoots(options.assetRoots.empty() ? Resources::DefaultRoots()
                                                   : options.assetRoots);
    runner_ = std::make_unique<HeadlessRunner>();
    engine().screenWidth = options.screenWidth;
    engine().screenHeight = options.screenHeight;
    Resources::InstallSceneBuilder(engine());
}

ScenarioSession::~ScenarioSession() {
    // The engine goes first, while the prefs are still open, so values written during its teardown
    // are included in the save below.
    runner_.reset();
    // The end of a run is the game quitting: the platform saves the prefs then. Afterwards
    // nothing may write into a data directory that is about to go, or belongs to the run.
    if (!removeDataDir_) Prefs::Save();
    Prefs::OpenInMemory();
    if (removeDataDir_) {
        // A cleanup error is dropped because an exception leaving a destructor would end the
        // process.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

Engine& ScenarioSession::engine() {
    return runner_->engine();
}

HeadlessPointer& ScenarioSession::pointer() {
    return runner_->pointer();
}

HeadlessDevice& ScenarioSession::device() {
    return runner_->device();
}

double ScenarioSession::frameTime() const {
    return HeadlessRunner::kFrameTime;
}

void ScenarioSession::StepFrames(int frames) {
    runner_->StepFrames(frames);
}

void ScenarioSession::StartScene(const std::string& name) {
    Engine& e = engine();
    std::uint64_t loads = e.sceneLoadCount();
    e.LoadScene(name);
    // The load takes effect at the start of the next frame, and the new scene's scripts run
    // their first-frame steps in that same frame.
    StepFrames(1);
    // Both tests are needed. When the named scene is already active, the name matches even if
    // nothing was loaded, and only the count shows it; the name catches a different scene having
    // become active.
    if (e.sceneLoadCount() == loads || e.activeScene().name != name)
        throw std::runtime_error("scene \"" + name + "\" did not load");
}

AdOutcome ScenarioSession::TakeNextAdOutcome() {
    AdOutcome outcome = nextAd_;
    // An outcome is used once: after Fail is set, the first call returns Fail and the next returns
    // Reward.
    nextAd_ = AdOutcome::Reward;
    return outcome;
}

std::optional<std::vector<std::string>> ScenarioSession::SentEvents() const {
    for (const ScenarioExtension* extension : extensions_)
        if (auto events = extension->SentEvents()) return events;
    return std::nullopt;
}

void ScenarioSession::Expect(const ScenarioStep& step, bool held, const std::string& expected,
                             const std::string& saw) {
    if (held) return;
    // Recorded rather than thrown, so the run goes on to the next step and still ends with status
    // 1.
    failures_.push_back(AtLine(step.file, step.line, "expected " + expected + ", saw " + saw));
}

}  // namespace ts
