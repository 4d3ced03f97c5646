/*
 * Turns asset names into files by trying each root directory in order, and hands what it reads to
 * the scene loader, the layer names or the audio library. The root list and the template cache are
 * shared by the whole process. The first lookup made before SetRoots picks the default roots by
 * itself and reads their layer names and clip indexes on the way, so even Exists can throw
 * SceneDataError. Templates are cached by path; scenes and text tables are read again on each
 * call.
 */
#include "engine/resources/resources.h"

#include <cstdlib>
#include <unordered_map>

#include "engine/audio/audio_library.h"
#include "engine/physics2d/layers.h"
#include "engine/resources/json_file.h"
#include "engine/resources/scene_data_error.h"
#include "engine/resources/scene_loader.h"

namespace ts {

namespace {

struct ResourceState {
    // Unset until first needed, which keeps "not chosen yet" apart from a root list that was set
    // to empty.
    std::optional<std::vector<std::filesystem::path>> roots;
    std::unordered_map<std::string, TemplatePtr> templates;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

std::filesystem::path ResourceFile(std::string_view path) {
    return "resources/" + std::string(path) + ".json";
}

[[noreturn]] void NotFound(const std::filesystem::path& relative) {
    std::string roots;
    for (const auto& root : Resources::Roots())
        roots += (roots.empty() ? "" : ", ") + root.string();
    throw SceneDataError(relative.generic_string() + ": not found in any asset root (" + roots +
                         ")");
}

std::filesystem::path Require(const std::filesystem::path& relative) {
    std::optional<std::filesystem::path> file = Resources::Locate(relative);
    if (!file) NotFound(relative);
    return *file;
}

void ReadLayerNames() {
    std::optional<std::filesystem::path> file = Resources::Locate("layers.json");
    // A missing file is no fault: the layer names stay as they were.
    if (!file) return;
    Json names = ReadJsonFile(*file);
    if (!names.is_array() || names.size() > static_cast<size_t>(Layers::kCount))
        throw SceneDataError(file->string() + ": expected a list of up to 32 layer names");
    std::vector<std::string> list;
    for (size_t i = 0; i < names.size(); ++i) {
        if (!names[i].is_string())
            throw SceneDataError(file->string() + ": [" + std::to_string(i) +
                                 "]: expected string, got " + detail::JsonKind(names[i]));
        list.push_back(names[i].get<std::string>());
    }
    // Passed on only after every entry proved to be a string, so a bad list changes no names.
    Layers::SetNames(std::move(list));
}

// Last root first: a clip of the same name in an earlier root replaces it, so the earlier
// root wins as it does for every other file.
void ReadClipIndexes() {
    const auto& roots = Resources::Roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        std::filesystem::path index = *root / "audio" / "index.json";
        if (!std::filesystem::is_regular_file(index)) continue;
        try {
            AudioLibrary::Instance().LoadIndex(index);
        } catch (const LoadError& e) {
            throw SceneDataError(e.what());
        }
    }
}

}  // namespace

std::vector<std::filesystem::path> Resources::DefaultRoots() {
    std::vector<std::filesystem::path> roots;
    if (const char* env = std::getenv("TENSTEPS_ASSETS")) {
        std::string_view list = env;
        while (!list.empty()) {
            // With "a::b" the parts are "a", "" and "b"; the empty one is skipped, and a list of
            // nothing but colons ends up at BuiltInRoots.
            size_t colon = list.find(':');
            std::string_view part = list.substr(0, colon);
            if (!part.empty()) roots.emplace_back(part);
            list = colon == std::string_view::npos ? "" : list.substr(colon + 1);
        }
    }
    return roots.empty() ? BuiltInRoots() : roots;
}

std::vector<std::filesystem::path> Resources::BuiltInRoots() {
    std::vector<std::filesystem::path> roots{TENSTEPS_ASSET_DIR};
    if (std::string_view(TENSTEPS_BAKED_DIR) != "") roots.emplace_back(TENSTEPS_BAKED_DIR);
    return roots;
}

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    ResourceState& state = State();
    // Stored before the readers below run, because they call Roots(), which would otherwise start
    // SetRoots again without end. A fault in layers.json therefore leaves the new roots in use.
    state.roots = std::move(roots);
    // Entries are keyed by path alone, so those read from the old roots would hide the files of
    // the new ones.
    state.templates.clear();
    ReadLayerNames();
    ReadClipIndexes();
}

const std::vector<std::filesystem::path>& Resources::Roots() {
    if (!State().roots) SetRoots(DefaultRoots());
    return *State().roots;
}

std::optional<std::filesystem::path> Resources::Locate(const std::filesystem::path& relative) {
    for (const auto& root : Roots()) {
        std::filesystem::path candidate = root / relative;
        if (std::filesystem::is_regular_file(candidate)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
    return Locate(ResourceFile(path)).has_value();
}

TemplatePtr Resources::LoadTemplate(std::string_view path) {
    ResourceState& state = State();
    auto cached = state.templates.find(std::string(path));
    if (cached != state.templates.end()) return cached->second;
    std::filesystem::path file = Require(ResourceFile(path));
    auto loaded = std::make_shared<Template>(Template{std::string(path), file.string(), {}});
    loaded->object = ReadJsonFile(file);
    // Added only after parsing succeeded, so a faulty file leaves no entry and the next call reads
    // it again.
    state.templates.emplace(std::string(path), loaded);
    return loaded;
}

std::string Resources::LoadText(std::string_view path) {
    std::filesystem::path file = Require(ResourceFile(path));
    std::optional<std::string> text = ReadFileText(file);
    if (!text) throw SceneDataError(file.string() + ": cannot be read");
    return *text;
}

size_t Resources::UnloadUnused() {
    // A count of one means that only the cache's own pointer is left.
    return std::erase_if(State().templates,
                         [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::vector<SceneObject*> Resources::BuildScene(Engine& engine, const std::string& sceneName) {
    std::filesystem::path file = Require("scenes/" + sceneName + ".json");
    // The file string also identifies kept roots between loads, so a scene must arrive under the
    // same path to find them again.
    return ts::BuildScene(engine, ReadJsonFile(file), file.string());
}

void Resources::InstallSceneBuilder(Engine& engine) {
    // The roots are looked up when a scene is loaded, not here, so this may be called before
    // SetRoots.
    engine.SetSceneBuilder(
        [](Engine& e, const std::string& sceneName) { Resources::BuildScene(e, sceneName); });
}

SceneObject& Instantiate(const Template& what, Transform* parent) {
    return BuildTemplate(Engine::Current(), what.object, what.file, parent);
}

}  // namespace ts
