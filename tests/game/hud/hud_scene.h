#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "engine/resources/register.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_loader.h"
#include "game/ads/ads_manager.h"
#include "game/ads/local_rewarded_network.h"
#include "game/hud/hints_manager.h"
#include "game/hud/level_timer.h"
#include "game/hud/ui_manager.h"
#include "game/register_game_types.h"
#include "game/services/analytics_services.h"
#include "game/services/firebase_manager.h"
#include "platform/headless/headless_runner.h"
#include "recording_game_analytics.h"
#include "tests/game/support/answered_consent.h"

namespace ts {

// The play scene's HUD and singletons, loaded from tests/game/hud/data, in a headless engine, for
// a player whom no consent rules reach. Each test then builds the level objects it needs beside
// them.
class HudScene : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterGameTypes();
        Log::SetConsoleLevel(LogLevel::Warning);
    }

    void SetUp() override {
        Prefs::DeleteAll();
        Resources::SetRoots({std::filesystem::path(TENSTEPS_TEST_DATA) / "game/hud/data"});
        AnalyticsServices::Install(std::make_unique<RecordingGameAnalytics>(analytics));
        AnalyticsServices::Install(std::make_unique<NoConsentRules>());
        LocalRewardedNetwork::Reset();
        // Levels keep their own length unless a test gives a remote one.
        FirebaseManager::levelTimer = 0;
    }

    void TearDown() override {
        FirebaseManager::levelTimer = FirebaseManager::kLevelTimerBeforeFetch;
        LocalRewardedNetwork::Reset();
        AnalyticsServices::UseLocal();
        Resources::SetRoots(Resources::BuiltInRoots());
    }

    // Loads the HUD scene with "Level" and "Language" as given, and runs until the video service
    // has a video ready.
    void LoadHud(int level = 0, const std::string& language = "English") {
        Prefs::SetInt("Level", level);
        Prefs::SetString("Language", language);
        Resources::BuildScene(engine(), "HudPlay");
        runner.StepFrames(kStartFrames);
    }

    // Builds level objects (scene data of one file) next to the HUD and runs the frame of their
    // first-frame steps.
    void BuildLevel(const std::string& objects) {
        BuildScene(engine(), Json::parse(R"({"objects": [)" + objects + "]}"), "level.json");
        runner.StepFrames(1);
    }

    // Advances game time by whole frames.
    void Run(double seconds) { runner.Advance(seconds); }
    void Frames(int frames) { runner.StepFrames(frames); }

    // A rewarded video that ends as told, and the frames its events need to come back.
    void NextVideo(VideoEnding ending) { LocalRewardedNetwork::SetNextOutcome(ending); }
    void LetVideoEnd() { runner.StepFrames(kVideoFrames); }

    Engine& engine() { return runner.engine(); }
    SceneObject& Object(const std::string& path) {
        SceneObject* found = engine().FindByPath(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    bool Active(const std::string& path) { return Object(path).activeInHierarchy(); }
    const std::string& Label(const std::string& path) {
        return Object(path).GetComponent<Text>()->text;
    }
    UIManager& Ui() { return *UIManager::Instance(); }
    HintsManager& Hints() { return *HintsManager::Instance(); }
    Level_Timer& Timer(const std::string& path = "/Level") {
        return *Object(path).GetComponent<Level_Timer>();
    }

    // Clip names started on the audio device since the last call.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> started;
        for (const AudioOutEvent& event : runner.audio().events())
            if (event.kind == AudioOutEvent::Kind::Start) started.push_back(event.clip);
        runner.audio().ClearEvents();
        return started;
    }
    // Design events sent since the last call.
    std::vector<std::string> TakeDesignEvents() {
        std::vector<std::string> sent = analytics->designEvents;
        analytics->designEvents.clear();
        return sent;
    }
    bool Sent(const std::string& designEvent) const {
        const auto& sent = analytics->designEvents;
        return std::find(sent.begin(), sent.end(), designEvent) != sent.end();
    }

    static constexpr int kStartFrames = 5;
    static constexpr int kVideoFrames = 3;

    HeadlessRunner runner;
    std::shared_ptr<GameAnalyticsRecord> analytics = std::make_shared<GameAnalyticsRecord>();
};

}  // namespace ts
