#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/json_file.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_data_error.h"
#include "engine/resources/scene_loader.h"
#include "fuzz_loop.h"
#include "game/register_game_types.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/temp_dir.h"

namespace ts {
namespace {

constexpr std::uint64_t kSceneSeed = 0x5CE7E001;
constexpr std::uint64_t kTemplateSeed = 0x7E3F1A7E;
constexpr size_t kSceneCases = 250;
constexpr size_t kTemplateCases = 250;

std::string ResourcePath(const CorpusFile& file) {
    return std::filesystem::path(file.name).replace_extension().generic_string();
}

int LiveObjects(const Engine& engine) {
    int count = 0;
    engine.ForEachObject([&](SceneObject&) { ++count; }, true);
    return count;
}

// A load either builds or fails with a SceneDataError that names one of `files` first and
// leaves nothing of what it built behind.
std::string CheckLoad(const std::function<void(Engine&)>& load,
                      const std::vector<std::string>& files) {
    HeadlessRunner runner;
    try {
        load(runner.engine());
    } catch (const SceneDataError& e) {
        const std::string message = e.what();
        bool named = false;
        for (const std::string& file : files) named = named || StartsWith(message, file + ":");
        if (!named) return "the error does not start with the file: " + message;
        if (int left = LiveObjects(runner.engine()); left != 0)
            return std::to_string(left) + " objects left after: " + message;
        if (!runner.engine().keptScene().roots.empty())
            return "kept objects left after: " + message;
    }
    return "";
}

// Scene files and templates read from a scratch asset root in front of the shipped ones,
// so that a mutant stands in for exactly one shipped file.
class SceneDataFuzzTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
    void SetUp() override {
        std::vector<std::filesystem::path> roots = Resources::BuiltInRoots();
        roots.insert(roots.begin(), scratch.path());
        Resources::SetRoots(roots);
        for (const CorpusFile& scene : scenes) {
            std::set<std::string> included;
            CollectIncludes(ParseJson(scene.text, scene.name), included);
            for (const std::string& path : included) includers.emplace(path, scene.name);
        }
    }
    void TearDown() override { Resources::SetRoots(Resources::BuiltInRoots()); }

    std::string SceneName(const CorpusFile& scene) const {
        return std::filesystem::path(scene.name).stem().string();
    }
    std::filesystem::path ShippedScene(const std::string& name) const {
        return AssetDir() / "scenes" / name;
    }

    // A scene file in place of the shipped one of the same name.
    std::string CheckScene(const Mutant& mutant) {
        const std::filesystem::path file =
            scratch.Write("scenes/" + mutant.origin.name, mutant.text);
        std::string problem = CheckLoad(
            [&](Engine& engine) { Resources::BuildScene(engine, SceneName(mutant.origin)); },
            {file.string()});
        std::filesystem::remove(file);
        return problem;
    }

    // A template in place of the shipped one: one that code instantiates is instantiated on
    // its own; one that scenes include is built through the first scene including it, whose
    // messages may name either file.
    std::string CheckTemplate(const Mutant& mutant) {
        const std::filesystem::path file =
            scratch.Write("resources/" + mutant.origin.name, mutant.text);
        const std::string path = ResourcePath(mutant.origin);
        auto includer = includers.find(path);
        std::string problem;
        if (includer == includers.end()) {
            problem = CheckLoad([&](Engine&) { Instantiate(*Resources::LoadTemplate(path)); },
                                {file.string()});
        } else {
            const std::string scene = std::filesystem::path(includer->second).stem().string();
            problem = CheckLoad([&](Engine& engine) { Resources::BuildScene(engine, scene); },
                                {file.string(), ShippedScene(includer->second).string()});
        }
        std::filesystem::remove(file);
        Resources::UnloadUnused();
        return problem;
    }

    TempDir scratch;
    const std::vector<CorpusFile> scenes = ReadCorpus(AssetDir() / "scenes", ".json");
    std::vector<CorpusFile> templates = Templates();
    std::map<std::string, std::string> includers;  // template path -> a scene including it

  private:
    // Every template under resources/, the language tables (text, not objects) aside.
    static std::vector<CorpusFile> Templates() {
        std::vector<CorpusFile> files = ReadCorpus(AssetDir() / "resources", ".json");
        std::erase_if(files, [](const CorpusFile& f) { return StartsWith(f.name, "Languages/"); });
        return files;
    }
};

TEST_F(SceneDataFuzzTest, TheShippedScenesAndTemplatesBuild) {
    for (const CorpusFile& scene : scenes) {
        HeadlessRunner runner;
        EXPECT_NO_THROW(Resources::BuildScene(runner.engine(), SceneName(scene))) << scene.name;
    }
    // The included ones are built by the scenes above.
    for (const CorpusFile& file : templates) {
        if (includers.contains(ResourcePath(file))) continue;
        HeadlessRunner runner;
        EXPECT_NO_THROW(Instantiate(*Resources::LoadTemplate(ResourcePath(file)))) << file.name;
    }
}

TEST_F(SceneDataFuzzTest, DamagedScenesBuildOrFailNamingTheFile) {
    FuzzCorpus(kSceneSeed, kSceneCases, scenes,
               [&](const Mutant& mutant) { return CheckScene(mutant); });
}

TEST_F(SceneDataFuzzTest, DamagedTemplatesBuildOrFailNamingTheFile) {
    FuzzCorpus(kTemplateSeed, kTemplateCases, templates,
               [&](const Mutant& mutant) { return CheckTemplate(mutant); });
}

// Files the fuzzing found mishandled, kept so that each stays handled once it is: floats
// past the double range, which the JSON reader refuses as out of range rather than as a
// syntax error.
TEST_F(SceneDataFuzzTest, FilesFoundMishandledFailNamingTheFile) {
    const CorpusFile scene{{}, "Fuzz.json", ""};
    const CorpusFile& level = *std::find_if(templates.begin(), templates.end(), [](auto& f) {
        return f.name == "Levels/Level_1.json";
    });
    const CorpusFile& panel = *std::find_if(templates.begin(), templates.end(), [](auto& f) {
        return f.name == "UI/SettingsPanel.json";
    });
    const std::string scenes[] = {
        R"({"objects": [{"name": "A", "position": [1e999999, 0]}]})",
        R"({"objects": [{"name": "A", "sprite": {"order": -1E+400}}]})",
    };
    for (const std::string& text : scenes)
        EXPECT_EQ(
            ProblemWith([&](const Mutant& m) { return CheckScene(m); }, Mutant{scene, 0, 0, text}),
            "")
            << text;
    struct TemplateCase {
        const CorpusFile& origin;  // instantiated on its own, or included by a scene
        std::string text;
    } templateCases[] = {
        {level, R"({"name": "Level_1", "position": [0, 1e400]})"},
        {panel, R"({"name": "SettingsPanel", "position": [1e400, 0]})"},
    };
    for (const TemplateCase& c : templateCases)
        EXPECT_EQ(ProblemWith([&](const Mutant& m) { return CheckTemplate(m); },
                              Mutant{c.origin, 0, 0, c.text}),
                  "")
            << c.origin.name << ": " << c.text;
}

}  // namespace
}  // namespace ts
