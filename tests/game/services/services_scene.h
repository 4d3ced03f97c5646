#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/register.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_loader.h"
#include "game/ads/ad_services.h"
#include "game/ads/local_rewarded_network.h"
#include "game/register_game_types.h"
#include "game/services/analytics_services.h"
#include "game/services/event_log.h"
#include "game/services/firebase_manager.h"
#include "platform/headless/headless_runner.h"
#include "tests/game/support/answered_consent.h"

namespace ts {

// A headless engine whose prefs live in a fresh data directory holding only the consent
// answered on an earlier launch, with the shipped local services installed, scenes built
// from scene data and the log captured.
class ServicesScene : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        Log::SetConsoleEnabled(false);
        RegisterEngineTypes();
        RegisterGameTypes();
    }

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ts-services-XXXXXX");
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
        dataDir = pattern;
        sceneDir = dataDir / "assets" / "scenes";
        std::filesystem::create_directories(sceneDir);
        Prefs::Open(dataDir);
        AnswerConsentOnAnEarlierLaunch();
        std::vector<std::filesystem::path> roots = {dataDir / "assets"};
        for (const auto& root : Resources::BuiltInRoots()) roots.push_back(root);
        Resources::SetRoots(roots);
        Relaunch();
        AnalyticsServices::UseLocal();
        AdServices::UseLocal();
        LocalRewardedNetwork::Reset();
        // Remote values a test set by hand must not reach the next one.
        FirebaseManager::AdTimer = 0;
        FirebaseManager::levelTimer = FirebaseManager::kLevelTimerBeforeFetch;
    }

    void TearDown() override {
        launch.reset();
        Prefs::OpenInMemory();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    HeadlessRunner& runner() { return *launch; }
    // Ends the running game and starts it again, as a new launch: the prefs and the event
    // log stay, everything else starts afresh.
    void Relaunch() {
        launch.reset();
        launch = std::make_unique<HeadlessRunner>();
        Resources::InstallSceneBuilder(launch->engine());
    }

    // Builds the objects (a JSON list body) as the active scene and runs one frame.
    void Build(const std::string& objects) {
        WriteScene("ServicesTest", objects);
        Load("ServicesTest");
    }
    void WriteScene(const std::string& name, const std::string& objects) {
        std::ofstream(sceneDir / (name + ".json")) << R"({"objects": [)" << objects << "]}";
    }
    // Loads the scene and runs the frame that builds it and runs its first frames.
    void Load(const std::string& name) {
        runner().engine().LoadScene(name);
        runner().StepFrames(1);
    }

    SceneObject* Find(const std::string& path) { return runner().engine().FindByPath(path); }

    std::vector<EventLine> Lines() { return EventLog::ReadLines(dataDir); }
    std::vector<EventLine> Lines(const std::string& service, const std::string& type) {
        std::vector<EventLine> matching;
        for (const auto& line : Lines())
            if (line.value("service", "") == service && line.value("type", "") == type)
                matching.push_back(line);
        return matching;
    }
    size_t LogCount(const std::string& text) {
        size_t count = 0;
        for (const LogEntry& entry : log.Entries())
            if (entry.message == text) ++count;
        return count;
    }

    std::filesystem::path dataDir;
    std::filesystem::path sceneDir;
    LogCapture log;
    std::unique_ptr<HeadlessRunner> launch;
};

}  // namespace ts
