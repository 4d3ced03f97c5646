#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/resources/register.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_loader.h"
#include "game/register_game_types.h"
#include "platform/headless/headless_runner.h"

namespace ts {

// A directory of its own under the system's temporary folder, removed afterwards.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tensteps-localization-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
        path_ = pattern;
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

  private:
    std::filesystem::path path_;
};

// A headless engine reading the shipped assets, with scenes built from scene data.
class LocalizationScene : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterGameTypes();
    }
    void SetUp() override {
        Prefs::DeleteAll();
        Resources::SetRoots(Resources::BuiltInRoots());
    }
    void TearDown() override { Resources::SetRoots(Resources::BuiltInRoots()); }

    // Builds the objects and runs the frame in which their first-frame steps run.
    void Build(const std::string& objects) {
        BuildScene(runner.engine(), Json::parse(R"({"objects": [)" + objects + "]}"),
                   "localization_test.json");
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

    HeadlessRunner runner;
};

}  // namespace ts
