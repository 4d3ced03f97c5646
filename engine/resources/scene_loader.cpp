/*
 * Builds objects from parsed JSON in fixed steps on one FileBuilder: add the roots, resolve
 * references once all of them exist, then finish. The two check functions take the same path but
 * stop before Finish. BuildScene also asks KeptRoots, held by the engine, for a root that survived
 * an earlier load, and reuses it instead of making it twice. The build and check functions all
 * register the engine types before they touch the data.
 */
#include "engine/resources/scene_loader.h"

#include "engine/core/field_codec.h"
#include "engine/resources/file_builder.h"
#include "engine/resources/register.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_data_error.h"

namespace ts {

namespace {

void EnsureEngineTypes() {
    // The comma operator lets a void call initialize a static, so registration runs on the first
    // call only.
    static const bool registered = (RegisterEngineTypes(), true);
    (void)registered;
}

const Json& SceneObjects(const Json& document, const std::string& file) {
    if (!document.is_object())
        throw SceneDataError(file + ": expected { \"objects\": [...] }, got " +
                             detail::JsonKind(document));
    // Tested before the missing key, so { "object": [] } is reported as unknown key "object" and
    // not as missing "objects".
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "objects") throw SceneDataError(file + ": " + it.key() + ": unknown key");
    auto objects = document.find("objects");
    if (objects == document.end()) throw SceneDataError(file + ": objects: missing");
    if (!objects->is_array())
        throw SceneDataError(file + ": objects: expected a list, got " +
                             detail::JsonKind(*objects));
    return *objects;
}

// An included root asks for what it writes itself, else for what its template asks; a
// faulty include asks for nothing here, and building it reports the fault.
bool AsksToBeKept(const Json& object, int includeDepth = 0) {
    // Ends the search when templates include each other in a circle.
    constexpr int kDeepestInclude = 16;
    if (!object.is_object()) return false;
    // A written "keep" settles it: false here overrides a template's true, and a value that is not
    // a boolean counts as no.
    if (auto keep = object.find("keep"); keep != object.end())
        return keep->is_boolean() && keep->get<bool>();
    auto include = object.find("include");
    if (include == object.end() || !include->is_string() || includeDepth >= kDeepestInclude)
        return false;
    const std::string path = include->get<std::string>();
    if (!Resources::Exists(path)) return false;
    try {
        return AsksToBeKept(Resources::LoadTemplate(path)->object, includeDepth + 1);
    } catch (const SceneDataError&) {
        return false;
    }
}

std::string Placeholder(size_t index) {
    return "[" + std::to_string(index) + "]";
}

}  // namespace

std::vector<SceneObject*> BuildScene(Engine& engine, const Json& document,
                                     const std::string& file) {
    EnsureEngineTypes();
    const Json& objects = SceneObjects(document, file);
    KeptRoots& kept = engine.System<KeptRoots>();
    FileBuilder builder(engine, file);
    std::vector<SceneObject*> roots;
    std::vector<std::pair<size_t, SceneObject*>> newlyKept;
    for (size_t i = 0; i < objects.size(); ++i) {
        // Say root 0 asks to be kept and root 1 does not: the first load builds both and remembers
        // 0; the next, while that copy lives, reuses 0 and builds only 1.
        SceneObject* existing = AsksToBeKept(objects[i]) ? kept.Find(file, i) : nullptr;
        if (existing) {
            // The builder must know the reused root too, so that references from new objects can
            // reach it.
            builder.AddExistingRoot(*existing);
            roots.push_back(existing);
            continue;
        }
        SceneObject& root = builder.AddRoot(objects[i], nullptr, Placeholder(i), true);
        roots.push_back(&root);
        if (AsksToBeKept(objects[i])) newlyKept.emplace_back(i, &root);
    }
    // Waits for the last root, so that an object may refer to one written further down.
    builder.ResolveReferences();
    // Recorded only after building and resolving succeeded, so a faulty file leaves no entry, and
    // before Finish, so the roots have moved when the hooks run.
    for (auto [index, root] : newlyKept) {
        engine.KeepAcrossLoads(*root);
        kept.Remember(file, index, *root);
    }
    builder.Finish();
    return roots;
}

SceneObject& BuildTemplate(Engine& engine, const Json& object, const std::string& file,
                           Transform* parent) {
    EnsureEngineTypes();
    FileBuilder builder(engine, file);
    SceneObject& root = builder.AddRoot(object, parent, "", false);
    builder.ResolveReferences();
    builder.Finish();
    return root;
}

namespace {

void ShowWritten(const FileBuilder& builder, const CheckedObjectVisitor& visit) {
    if (!visit) return;
    for (const SceneObject* object : builder.WrittenHere()) visit(*object);
}

}  // namespace

void CheckScene(Engine& scratch, const Json& document, const std::string& file,
                const CheckedObjectVisitor& visit) {
    EnsureEngineTypes();
    const Json& objects = SceneObjects(document, file);
    FileBuilder builder(scratch, file);
    // KeptRoots is not asked here: each root is built, whatever was loaded before.
    for (size_t i = 0; i < objects.size(); ++i)
        builder.AddRoot(objects[i], nullptr, Placeholder(i), true);
    builder.ResolveReferences();
    ShowWritten(builder, visit);
}

void CheckTemplate(Engine& scratch, const Json& object, const std::string& file, TemplateUse use,
                   const CheckedObjectVisitor& visit) {
    EnsureEngineTypes();
    FileBuilder builder(scratch, file);
    // Whether an included object may be kept depends on where it is included, which the
    // including file's own check sees.
    builder.AddRoot(object, nullptr, "", use == TemplateUse::Included);
    builder.ResolveReferences(use == TemplateUse::Included ? Unresolved::Skip : Unresolved::Fault);
    ShowWritten(builder, visit);
}

void CollectIncludes(const Json& data, std::set<std::string>& into) {
    if (data.is_array()) {
        for (const Json& element : data) CollectIncludes(element, into);
        return;
    }
    if (!data.is_object()) return;
    if (auto include = data.find("include"); include != data.end() && include->is_string())
        into.insert(include->get<std::string>());
    // Other keys are not searched, so an "include" among a component's own fields is not counted.
    // An object that includes one template and has a child including another adds both.
    for (const char* key : {"objects", "children", "scripts"})
        if (auto list = data.find(key); list != data.end()) CollectIncludes(*list, into);
}

std::string KeptRoots::Key(const std::string& file, size_t index) {
    // Gives "a.json#2" for the third root of a.json; the key follows the place in the file, not
    // the object's name.
    return file + "#" + std::to_string(index);
}

SceneObject* KeptRoots::Find(const std::string& file, size_t index) const {
    auto it = roots_.find(Key(file, index));
    // Null both for a root never remembered and for one whose object is gone.
    return it == roots_.end() ? nullptr : it->second.get();
}

void KeptRoots::Remember(const std::string& file, size_t index, SceneObject& root) {
    roots_[Key(file, index)] = Ref<SceneObject>(root);
}

}  // namespace ts
