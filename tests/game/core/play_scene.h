#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/services/game_analytics_service.h"
#include "platform/headless/headless_runner.h"

namespace ts {

// The game-analytics events of a run, in order.
struct AnalyticsRecord {
    std::vector<std::string> progression;  // "start lvl_0", "complete lvl_3"
    std::vector<std::string> design;
};

// The test data's "GamePlay" scene (tests/game/core/data) run headless at 60
// frames a second, with the pointer driven in world units and the
// game-analytics events recorded (no consent rules hold them back).
class PlayScene : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Loads a scene of the test data and runs its first frame.
    void Load(const std::string& scene);
    Engine& engine() { return runner.engine(); }
    SceneObject& Object(const std::string& path);
    template <class T>
    T& Script(const std::string& path) {
        T* found = Object(path).GetComponent<T>();
        if (!found) throw std::runtime_error(path + " has no such script");
        return *found;
    }

    // The pointer, at world points through the main camera; each call runs one
    // frame.
    void PressAt(Vec2 world);
    void MoveTo(Vec2 world);
    void Release();
    void Tap(Vec2 world);
    // Press on `from`, three frames of moving towards `to`, release there.
    void Drag(Vec2 from, Vec2 to);

    // Names of the clips the sound manager started, in order.
    std::vector<std::string> ClipsStarted();

    HeadlessRunner runner;
    std::shared_ptr<AnalyticsRecord> analytics = std::make_shared<AnalyticsRecord>();
    LogCapture log;
};

}  // namespace ts
