#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/type_info.h"

namespace ts {

// One object of scene data kept as parsed, ready to be instantiated any number of times.
struct Template {
    std::string path;  // "Levels/Level_1"
    std::string file;  // the file it was read from, for messages
    Json object;
};
using TemplatePtr = std::shared_ptr<const Template>;

// Asset files by name. The asset roots are directories searched in order, the first that
// holds a file winning; each may have:
//   scenes/<Scene Name>.json    a scene, built by Engine::LoadScene("<Scene Name>")
//   resources/<path>.json       a template or a text table, by Resources::Load*("<path>")
//   layers.json                 the 32 layer names (the first root that has one)
//   audio/index.json            a clip index (every root's; a name in an earlier root wins)
// Faults throw SceneDataError with the file in front.
class Resources {
  public:
    // TENSTEPS_ASSETS (directories separated by ':') when set, else BuiltInRoots.
    static std::vector<std::filesystem::path> DefaultRoots();
    // The source assets folder the build was configured with, then the folder the build
    // bakes into (the clip index made from audio/clips.json, the emoji atlas).
    static std::vector<std::filesystem::path> BuiltInRoots();
    // Replaces the roots, forgets cached templates, and reads the layer names and adds the
    // clips of the new roots.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    // The roots in use; DefaultRoots until SetRoots is called.
    static const std::vector<std::filesystem::path>& Roots();
    // root / relative for the first root that has that file.
    static std::optional<std::filesystem::path> Locate(const std::filesystem::path& relative);

    static bool Exists(std::string_view path);
    // resources/<path>.json as a template, parsed once and cached.
    static TemplatePtr LoadTemplate(std::string_view path);
    // resources/<path>.json as it is written, for tables the game reads itself.
    static std::string LoadText(std::string_view path);
    // Forgets the cached templates that nothing outside the cache holds any more; a later
    // load reads them again. How many were dropped.
    static size_t UnloadUnused();

    // Builds scenes/<sceneName>.json into `engine` (see BuildScene in scene_loader.h).
    static std::vector<SceneObject*> BuildScene(Engine& engine, const std::string& sceneName);
    // Makes Engine::LoadScene build scenes from the asset roots.
    static void InstallSceneBuilder(Engine& engine);
};

// A copy of the template below `parent` (null: the active scene root) with its references
// resolved inside the copy, activated at once unless `parent` is inactive.
//
// A relative path looks below the object that writes it, then below each of its ancestors
// up to the copy's root, then names the copy's root itself ("Level_1/Rope"); an absolute
// one starts at the copy's root ("/Level_1/Rope"). Neither reaches the scene the copy is
// placed in: two copies under one parent each find their own objects, and a name only the
// surrounding scene has fails the copy with "file: /object/path: field: no object at ...".
// What a level needs from the scene around it, it looks up in code.
SceneObject& Instantiate(const Template& what, Transform* parent = nullptr);

}  // namespace ts
