#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/register.h"
#include "engine/resources/scene_loader.h"
#include "game/register_game_types.h"
#include "platform/headless/headless_runner.h"

namespace ts {

// A headless engine with a scene built from scene data, as the game's scenes are.
class AudioScene : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterGameTypes();
        AudioLibrary::Instance().Add({.name = "Test Pop", .duration = 0.5});
        AudioLibrary::Instance().Add({.name = "Test Long", .duration = 10});
        AudioLibrary::Instance().Add({.name = "Test Theme", .duration = 20});
    }
    void SetUp() override { Prefs::DeleteAll(); }

    // Builds the objects and runs the frame in which their first-frame steps run.
    void Build(const std::string& objects) {
        BuildScene(runner.engine(), Json::parse(R"({"objects": [)" + objects + "]}"),
                   "audio_test.json");
        runner.StepFrames(1);
    }
    // Destroys what the last Build made, then builds again.
    void Rebuild(const std::string& objects) {
        std::vector<Transform*> roots = runner.engine().activeScene().roots;
        for (Transform* root : roots) runner.engine().Destroy(root->object());
        runner.StepFrames(1);
        Build(objects);
    }
    SceneObject& Object(const std::string& path) {
        SceneObject* found = runner.engine().FindByPath(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    AudioSource& Source(const std::string& path) {
        return *Object(path).GetComponent<AudioSource>();
    }
    static AudioClipPtr Clip(const char* name) { return AudioLibrary::Instance().Find(name); }

    HeadlessRunner runner;
};

}  // namespace ts
