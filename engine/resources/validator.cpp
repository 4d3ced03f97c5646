/*
 * Checks all assets below a list of roots and gathers the faults as messages instead of stopping
 * at the first. ValidateAssets makes the roots current, looks for missing sound files, then builds
 * each scene and template in one scratch engine and passes text tables to the checks of their
 * folder. Those checks and the object check makers sit in two process-wide lists, which must be
 * filled through Validators before a run to have an effect. Collect wraps the work on each file,
 * so one that throws adds a message and the next is still checked.
 */
#include "engine/resources/validator.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/audio/audio_library.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/resources/json_file.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_data_error.h"
#include "engine/resources/scene_loader.h"

namespace ts {

namespace {

std::map<std::string, std::vector<TextCheck>, std::less<>>& Registry() {
    // The transparent std::less<> lets find take a string_view without building a string first.
    static std::map<std::string, std::vector<TextCheck>, std::less<>> registry;
    return registry;
}

std::vector<ObjectCheckMaker>& ObjectCheckMakers() {
    static std::vector<ObjectCheckMaker> makers;
    return makers;
}

// Runs the object checks on each object shown, keeping their messages with the place.
CheckedObjectVisitor CheckObjectsInto(const std::vector<ObjectCheck>& checks,
                                      const std::filesystem::path& file,
                                      std::vector<std::string>& problems) {
    // An empty visitor tells the scene loader to skip the visit altogether.
    if (checks.empty()) return {};
    // Holds `checks` and `problems` by reference, so the visitor must not outlive the check call
    // it is made for; the file name is copied.
    return [&checks, place = file.string(), &problems](const SceneObject& object) {
        for (const ObjectCheck& check : checks)
            for (const std::string& problem : check(object))
                problems.push_back(place + ": " + object.Path() + ": " + problem);
    };
}

// Every .json file below `dir`, in a stable order.
std::vector<std::filesystem::path> JsonFilesBelow(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    // A root need not have every folder; without this test the iterator would throw for a missing
    // one.
    if (!std::filesystem::is_directory(dir)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Directory iteration has no specified order, so sorting keeps the messages in the same order
    // from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// "Levels/Level_1" for <root>/resources/Levels/Level_1.json.
std::string ResourcePathOf(const std::filesystem::path& file, const std::filesystem::path& dir) {
    std::filesystem::path relative = file.lexically_relative(dir);
    // Drops the last extension only: "a.b.json" becomes "a.b".
    relative.replace_extension();
    return relative.generic_string();
}

std::string FolderOf(std::string_view resourcePath) {
    // "Languages/en" gives "Languages". A path without a slash is returned whole, since substr
    // then runs to the end, so a file directly under resources/ is looked up by its own name.
    return std::string(resourcePath.substr(0, resourcePath.find('/')));
}

// Every template some scene or template includes. A file that does not parse is left to
// its own check, which reports it.
std::set<std::string> IncludedTemplates(const std::vector<std::filesystem::path>& roots) {
    // Gathered over all roots before any template is checked, because a file in one root may
    // include a template that lies in another.
    std::set<std::string> included;
    for (const auto& root : roots)
        for (const char* folder : {"scenes", "resources"})
            for (const auto& file : JsonFilesBelow(root / folder)) {
                try {
                    CollectIncludes(ReadJsonFile(file), included);
                } catch (const SceneDataError&) {
                }
            }
    return included;
}

void CheckResource(Engine& scratch, const std::filesystem::path& file,
                   const std::string& resourcePath, const std::set<std::string>& included,
                   const std::vector<ObjectCheck>& objectChecks,
                   std::vector<std::string>& problems) {
    // Parsed before the folder is looked at, so a syntax error is reported even for a text folder
    // that has no checks.
    Json value = ReadJsonFile(file);
    std::string folder = FolderOf(resourcePath);
    if (!Validators::IsTextFolder(folder)) {
        CheckTemplate(
            scratch, value, file.string(),
            included.contains(resourcePath) ? TemplateUse::Included : TemplateUse::Instantiated,
            CheckObjectsInto(objectChecks, file, problems));
        return;
    }
    for (const std::string& problem : Validators::Check(folder, resourcePath, value))
        problems.push_back(file.string() + ": " + problem);
}

// Runs one file's checks, turning what they throw into a message.
template <class F>
void Collect(const std::filesystem::path& file, std::vector<std::string>& problems, F&& check) {
    try {
        check();
    } catch (const SceneDataError& e) {
        problems.push_back(e.what());
    } catch (const std::exception& e) {
        problems.push_back(file.string() + ": " + e.what());
    }
}

}  // namespace

void Validators::Add(std::string folder, TextCheck check) {
    // Indexing creates the folder's entry even when `check` is empty, and that entry alone is what
    // IsTextFolder looks for.
    std::vector<TextCheck>& checks = Registry()[std::move(folder)];
    if (check) checks.push_back(std::move(check));
}

bool Validators::IsTextFolder(std::string_view folder) {
    return Registry().find(folder) != Registry().end();
}

void Validators::AddObjectCheck(ObjectCheckMaker make) {
    ObjectCheckMakers().push_back(std::move(make));
}

std::vector<ObjectCheck> Validators::MakeObjectChecks() {
    std::vector<ObjectCheck> checks;
    for (const ObjectCheckMaker& make : ObjectCheckMakers())
        if (ObjectCheck check = make()) checks.push_back(std::move(check));
    return checks;
}

std::vector<std::string> Validators::Check(std::string_view folder, const std::string& resourcePath,
                                           const Json& value) {
    std::vector<std::string> problems;
    auto it = Registry().find(folder);
    if (it == Registry().end()) return problems;
    for (const TextCheck& check : it->second)
        for (std::string& problem : check(resourcePath, value))
            problems.push_back(std::move(problem));
    return problems;
}

std::vector<std::string> ValidateAssets(const std::vector<std::filesystem::path>& roots) {
    std::vector<std::string> problems;
    // A fault here is recorded and the run goes on, since SetRoots stores the new roots before it
    // reads anything from them.
    Collect("", problems, [&] { Resources::SetRoots(roots); });
    // A clip whose sound is not there plays as silence: only a warning when the game runs.
    // The library keeps the clips of earlier roots too; only these roots' are checked.
    for (const auto& [name, clip] : AudioLibrary::Instance().clips()) {
        const std::string file = clip->file.string();
        const bool ours = std::any_of(roots.begin(), roots.end(), [&](const auto& root) {
            // The closing slash keeps a sibling folder out: for root "game", "game/audio/x.wav"
            // matches and "game/audio2/x.wav" does not.
            return file.starts_with((root / "audio").string() + "/");
        });
        if (ours && !std::filesystem::is_regular_file(clip->file))
            problems.push_back(file + ": the sound file of clip \"" + name + "\" is missing");
    }
    Engine scratch;
    std::set<std::string> included = IncludedTemplates(roots);
    std::vector<ObjectCheck> objectChecks = Validators::MakeObjectChecks();
    // Walks the files of each root directly, so one hidden by an earlier root's file of the same
    // name is checked as well.
    for (const auto& root : roots) {
        for (const auto& file : JsonFilesBelow(root / "scenes"))
            Collect(file, problems, [&] {
                // Parsing happens inside the lambda, so that Collect also catches syntax errors.
                CheckScene(scratch, ReadJsonFile(file), file.string(),
                           CheckObjectsInto(objectChecks, file, problems));
            });
        std::filesystem::path resources = root / "resources";
        for (const auto& file : JsonFilesBelow(resources))
            Collect(file, problems, [&] {
                CheckResource(scratch, file, ResourcePathOf(file, resources), included,
                              objectChecks, problems);
            });
    }
    return problems;
}

}  // namespace ts
