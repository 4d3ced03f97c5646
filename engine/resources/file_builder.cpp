/*
 * Turns the JSON of one scene file into engine objects in two phases. The building phase walks the
 * tree: each object gets its transform, its own keys, its components and scripts, and then its
 * children, with includes spliced in and sent through the same path. Work that depends on other
 * objects is queued during the walk and run by ResolveReferences, so all roots must be added
 * before that call, and Finish comes last. Both phases share the current object and path, which
 * label errors and are saved with each queued read.
 */
#include "engine/resources/file_builder.h"

#include <algorithm>

#include "engine/core/field_codec.h"
#include "engine/physics2d/layers.h"
#include "engine/resources/component_keys.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_data_error.h"

namespace ts {

namespace {

// Keys of an object that are not components.
constexpr std::string_view kObjectKeys[] = {"name",  "active", "layer",   "position", "rotation",
                                            "scale", "keep",   "scripts", "children"};

bool IsObjectKey(std::string_view key) {
    return std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) !=
               std::end(kObjectKeys) ||
           FindComponentKey(key) != nullptr;
}

// Indexed("scripts", 2) gives "scripts[2]"; an empty label gives just "[2]", the placeholder for a
// child without a known name.
std::string Indexed(std::string_view label, size_t index) {
    return std::string(label) + "[" + std::to_string(index) + "]";
}

// A number scales evenly; [x, y] leaves z at 1.
Vec3 ReadScale(const Json& v) {
    if (v.is_number()) {
        float s = v.get<float>();
        return {s, s, s};
    }
    // Starting from one is what fills in a missing z: [2, 3] ends as (2, 3, 1).
    Vec3 s = Vec3::One();
    detail::ReadFloats(v, &s.x, 2, 3, "a number, [x, y] or [x, y, z]");
    return s;
}

std::string ChainText(const std::vector<std::string>& chain, const std::string& last) {
    std::string text;
    for (const std::string& path : chain) text += path + " -> ";
    return text + last;
}

}  // namespace

FileBuilder::FileBuilder(Engine& engine, std::string file)
    : engine_(engine), file_(std::move(file)) {}

FileBuilder::~FileBuilder() {
    if (finished_) return;
    // Roots handed in through AddExistingRoot are not in built_, so an abandoned load leaves them
    // alone.
    for (SceneObject* root : built_) engine_.Destroy(*root);
}

void FileBuilder::Fail(const std::string& objectPath, const std::string& field,
                       const std::string& what) const {
    throw SceneDataError(file_ + ": " + objectPath + ": " + field + ": " + what);
}

void FileBuilder::At(const std::string& field, const std::function<void()>& read) {
    // Stored in a member so that a Defer made inside the read records the field it belongs to.
    currentField_ = field;
    try {
        read();
    } catch (const LoadError& e) {
        Fail(currentPath_, field, e.what());
    } catch (const Json::exception& e) {
        Fail(currentPath_, field, e.what());
    }
}

SceneObject& FileBuilder::AddRoot(const Json& object, Transform* parent,
                                  const std::string& placeholder, bool mayKeep) {
    return BuildObject(object, parent, "", placeholder, true, mayKeep);
}

void FileBuilder::AddExistingRoot(SceneObject& root) {
    roots_.push_back(&root);
}

SceneObject& FileBuilder::BuildObject(const Json& object, Transform* parent,
                                      const std::string& parentPath, const std::string& placeholder,
                                      bool isRoot, bool mayKeep) {
    // Tested before the name check because an include may leave its name to the template.
    // BuildIncluded comes back here with the merged object.
    if (object.is_object() && object.contains("include"))
        return BuildIncluded(object, parent, parentPath, placeholder, isRoot, mayKeep);
    // Used until the name is known: the third child of /Menu, if it has no name, is reported as
    // /Menu/[2].
    std::string placeholderPath = parentPath + "/" + placeholder;
    if (!object.is_object())
        throw SceneDataError(file_ + ": " + placeholderPath + ": expected an object, got " +
                             detail::JsonKind(object));
    auto name = object.find("name");
    if (name == object.end()) Fail(placeholderPath, "name", "missing");
    if (!name->is_string())
        Fail(placeholderPath, "name", "expected string, got " + detail::JsonKind(*name));
    std::string path = parentPath + "/" + name->get<std::string>();
    currentPath_ = path;
    // Runs before the object is created, so a misspelled key fails the load instead of being
    // ignored.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!IsObjectKey(it.key())) Fail(path, it.key(), "unknown key");

    // The transform has to exist before the object, which takes it over on creation. It stays null
    // when there is no "rect".
    std::unique_ptr<Transform> transform;
    const TypeInfo* rectType = nullptr;
    auto rect = object.find("rect");
    if (rect != object.end()) {
        rectType = &RegisteredType(FindComponentKey("rect")->typeName, "rect");
        if (!rect->is_object())
            Fail(path, "rect", "expected an object, got " + detail::JsonKind(*rect));
        std::unique_ptr<Component> made = rectType->create();
        auto* asTransform = dynamic_cast<Transform*>(made.get());
        if (!asTransform) Fail(path, "rect", rectType->name + " is not a transform");
        // Ownership moves only after the cast has succeeded; on a failure above, made still owns
        // the component and frees it.
        made.release();
        transform.reset(asTransform);
    }
    SceneObject& o =
        engine_.CreateUnconstructed(name->get<std::string>(), parent, std::move(transform));
    // Registered before any field is read, so a fault further on still lets the destructor remove
    // the half-built root.
    if (isRoot) {
        built_.push_back(&o);
        roots_.push_back(&o);
    }
    current_ = &o;
    if (includeChain_.empty()) written_.push_back(&o);
    // The fields of "rect" are read first, so a position, rotation or scale written beside it is
    // applied on top of them.
    if (rectType) ReadFields(*rectType, o.transform(), *rect, {"rect", "rect", Entry::Transform});
    ReadObjectKeys(o, object, mayKeep);
    AddComponents(o, object);
    if (auto scripts = object.find("scripts"); scripts != object.end()) AddScripts(o, *scripts);

    // Children come last because building one overwrites current_ and currentPath_, which the
    // steps above rely on. From here on only the local path still names this object.
    if (auto children = object.find("children"); children != object.end()) {
        if (!children->is_array())
            Fail(path, "children", "expected a list, got " + detail::JsonKind(*children));
        // A root sits at depth 0, so an object at depth 63 is the 64th level and may hold only an
        // empty list: 63 + 1 reaches the limit.
        if (!children->empty() && depth_ + 1 >= kDeepestObject)
            Fail(path, "children",
                 "nested deeper than " + std::to_string(kDeepestObject) + " objects");
        ++depth_;
        for (size_t i = 0; i < children->size(); ++i)
            BuildObject((*children)[i], &o.transform(), path, Indexed("", i), false, false);
        --depth_;
    }
    return o;
}

SceneObject& FileBuilder::BuildIncluded(const Json& object, Transform* parent,
                                        const std::string& parentPath,
                                        const std::string& placeholder, bool isRoot, bool mayKeep) {
    // The template is not loaded yet, so faults of the include itself can only use the name
    // written beside it, or the placeholder.
    auto name = object.find("name");
    std::string path =
        parentPath + "/" +
        (name != object.end() && name->is_string() ? name->get<std::string>() : placeholder);
    TemplatePtr included = IncludedTemplate(object.at("include"), path, "include");
    // A copy, so the merge leaves the loaded template unchanged. Keys are replaced whole: a
    // "sprite" written beside the include drops every field of the template's "sprite". If the
    // template is itself an include, its "include" key survives the merge and BuildObject expands
    // it in turn.
    Json spliced = included->object;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key() != "include") spliced[it.key()] = it.value();
    // The template stays on the chain while its tree is built. That lets a nested include detect a
    // cycle, and keeps BuildObject from listing these objects in written_.
    includeChain_.push_back(included->path);
    SceneObject& built = BuildObject(spliced, parent, parentPath, placeholder, isRoot, mayKeep);
    includeChain_.pop_back();
    return built;
}

TemplatePtr FileBuilder::IncludedTemplate(const Json& include, const std::string& path,
                                          const std::string& field) {
    if (!include.is_string())
        Fail(path, field, "expected string, got " + detail::JsonKind(include));
    std::string templatePath = include.get<std::string>();
    // Only templates still being expanded are on the chain, so using one twice side by side is
    // fine. With A and B open, including A again reports "A -> B -> A".
    if (std::find(includeChain_.begin(), includeChain_.end(), templatePath) != includeChain_.end())
        Fail(path, field, "includes itself: " + ChainText(includeChain_, templatePath));
    if (!Resources::Exists(templatePath))
        Fail(path, field, "unknown template \"" + templatePath + "\"");
    TemplatePtr included;
    try {
        included = Resources::LoadTemplate(templatePath);
    } catch (const SceneDataError& e) {
        Fail(path, field, e.what());
    }
    if (!included->object.is_object())
        Fail(path, field,
             "template \"" + templatePath + "\" is not an object, it holds " +
                 detail::JsonKind(included->object));
    return included;
}

void FileBuilder::ReadObjectKeys(SceneObject& o, const Json& object, bool mayKeep) {
    if (auto v = object.find("active"); v != object.end()) {
        bool active = true;
        At("active", [&] { FieldCodec<bool>::Read(*v, active, *this); });
        o.SetActive(active);
    }
    if (auto v = object.find("layer"); v != object.end()) {
        At("layer", [&] {
            std::string layerName;
            FieldCodec<std::string>::Read(*v, layerName, *this);
            int layer = Layers::NameToLayer(layerName);
            // A negative index means that no layer has this name. Throwing inside At gives the
            // error its path and field.
            if (layer < 0) throw LoadError("unknown layer \"" + layerName + "\"");
            o.SetLayer(layer);
        });
    }
    Transform& t = o.transform();
    if (auto v = object.find("position"); v != object.end()) {
        At("position", [&] {
            Vec3 p;
            FieldCodec<Vec3>::Read(*v, p, *this);
            t.SetLocalPosition(p);
        });
    }
    if (auto v = object.find("rotation"); v != object.end()) {
        At("rotation", [&] {
            Quat q;
            FieldCodec<Quat>::Read(*v, q, *this);
            t.SetLocalRotation(q);
        });
    }
    if (auto v = object.find("scale"); v != object.end())
        At("scale", [&] { t.SetLocalScale(ReadScale(*v)); });
    // The value is only checked here, not stored. BuildObject passes mayKeep as false for
    // children, so true is refused there while false is accepted anywhere.
    if (auto v = object.find("keep"); v != object.end()) {
        bool keep = false;
        At("keep", [&] { FieldCodec<bool>::Read(*v, keep, *this); });
        if (keep && !mayKeep)
            Fail(currentPath_, "keep", "only roots of a scene are kept across loads");
    }
}

void FileBuilder::AddComponents(SceneObject& o, const Json& object) {
    for (const ComponentKey& key : kComponentKeys) {
        auto v = object.find(key.key);
        if (v == object.end()) continue;
        std::string label(key.key);
        switch (key.kind) {
            case KeyKind::Transform:
                // BuildObject has already used "rect" to make the object's transform.
                break;
            case KeyKind::Component:
                AddComponent(o, RegisteredType(key.typeName, label), *v, {label, label});
                break;
            case KeyKind::Collider: {
                if (!v->is_object())
                    Fail(currentPath_, label, "expected an object, got " + detail::JsonKind(*v));
                std::string_view typeName;
                At(label, [&] { typeName = ColliderTypeName(*v); });
                // The whole value is read as fields, the shape key included, so the chosen type
                // must itself have a field named "box", "circle" or "polygon".
                AddComponent(o, RegisteredType(typeName, label), *v, {label, label});
                break;
            }
            case KeyKind::List: {
                if (!v->is_array())
                    Fail(currentPath_, label, "expected a list, got " + detail::JsonKind(*v));
                const TypeInfo& type = RegisteredType(key.typeName, label);
                // Each entry becomes its own component, and its errors carry its index, as in
                // "tweens[1]".
                for (size_t i = 0; i < v->size(); ++i)
                    AddComponent(o, type, (*v)[i], {Indexed(label, i), Indexed(label, i)});
                break;
            }
        }
    }
}

void FileBuilder::AddScripts(SceneObject& o, const Json& scripts) {
    if (!scripts.is_array())
        Fail(currentPath_, "scripts", "expected a list, got " + detail::JsonKind(scripts));
    for (size_t i = 0; i < scripts.size(); ++i) AddScript(o, scripts[i], Indexed("scripts", i));
}

void FileBuilder::AddIncludedScripts(SceneObject& o, const Json& entry, const std::string& label) {
    const std::string field = label + ".include";
    TemplatePtr included = IncludedTemplate(entry.at("include"), currentPath_, field);
    auto scripts = included->object.find("scripts");
    if (scripts == included->object.end() || !scripts->is_array() || scripts->empty())
        Fail(currentPath_, field,
             "template \"" + included->path + "\" has no list of scripts to include");
    Json spliced = *scripts;
    // The keys written beside the include are merged into this entry by name, which needs an
    // object.
    if (!spliced[0].is_object())
        Fail(currentPath_, field,
             "the first script of \"" + included->path + "\" is not an object, it holds " +
                 detail::JsonKind(spliced[0]));
    // If the first script is itself an include, it keeps its "include" key, so these overrides
    // travel on to the first script of the next template.
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (it.key() != "include") spliced[0][it.key()] = it.value();
    includeChain_.push_back(included->path);
    // The label keeps both places: the second script that UI/Panel brings into entry 0 is reported
    // as "scripts[0] (UI/Panel scripts[1])".
    for (size_t i = 0; i < spliced.size(); ++i)
        AddScript(o, spliced[i], label + " (" + included->path + " " + Indexed("scripts", i) + ")");
    includeChain_.pop_back();
}

void FileBuilder::AddScript(SceneObject& o, const Json& entry, const std::string& label) {
    if (!entry.is_object())
        Fail(currentPath_, label, "expected an object, got " + detail::JsonKind(entry));
    if (entry.contains("include")) {
        AddIncludedScripts(o, entry, label);
        return;
    }
    auto typeName = entry.find("type");
    if (typeName == entry.end()) Fail(currentPath_, label, "needs \"type\"");
    if (!typeName->is_string())
        Fail(currentPath_, label + ".type", "expected string, got " + detail::JsonKind(*typeName));
    std::string name = typeName->get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(name);
    if (!type || !type->IsComponent())
        Fail(currentPath_, label, "unknown script type \"" + name + "\"");
    AddComponent(o, *type, entry, {label, name, Entry::Script});
}

// Types are named by string in the key table, so a type absent from the registry, or one that is
// not a component, stops the load here with the key that asked for it.
const TypeInfo& FileBuilder::RegisteredType(std::string_view typeName, const std::string& label) {
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type || !type->IsComponent())
        Fail(currentPath_, label, "component type " + std::string(typeName) + " is not registered");
    return *type;
}

Component& FileBuilder::AddComponent(SceneObject& o, const TypeInfo& type, const Json& value,
                                     const Place& place) {
    if (!value.is_object())
        Fail(currentPath_, place.label, "expected an object, got " + detail::JsonKind(value));
    std::unique_ptr<Component> made = type.create();
    // The object already has its transform, and a script entry could name a transform type. On
    // failure made still owns the component and frees it.
    if (dynamic_cast<Transform*>(made.get()))
        Fail(currentPath_, place.label, type.name + " is a transform; use \"rect\"");
    // Adopted before its fields are read, so field reads and the checks queued for later work on
    // the instance the object holds.
    Component& c = o.Adopt(std::move(made));
    ReadFields(type, c, value, place);
    return c;
}

void FileBuilder::ReadFields(const TypeInfo& type, Component& component, const Json& value,
                             const Place& place) {
    void* instance = type.cast(component);
    bool enabled = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& key = it.key();
        // AddScript has already used "type" to choose the component. In other entries it is looked
        // up like any other field.
        if (place.entry == Entry::Script && key == "type") continue;
        std::string field = place.fieldLabel + "." + key;
        // Handled here rather than through the field table, for all but transforms, where
        // "enabled" has to be a field of the type or the load fails.
        if (key == "enabled" && place.entry != Entry::Transform) {
            At(field, [&] { FieldCodec<bool>::Read(it.value(), enabled, *this); });
            continue;
        }
        const FieldInfo* info = type.FindField(key);
        if (!info) Fail(currentPath_, place.label, type.name + " has no field \"" + key + "\"");
        At(field, [&] { info->read(instance, it.value(), *this); });
    }
    // Applied after the loop, so the fields are set first wherever "enabled" stands in the object.
    // Writing true has the same effect as leaving it out.
    if (!enabled) component.SetEnabled(false);
    DeferReferenceChecks(type, instance, value, place);
}

void FileBuilder::DeferReferenceChecks(const TypeInfo& type, void* instance, const Json& value,
                                       const Place& place) {
    for (const FieldInfo& info : type.fields) {
        const bool written = value.contains(info.name);
        const bool findAbove = info.foundAbove && !written;
        // Nothing to do for a field that is neither required nor due to be searched for above.
        if (!findAbove && !info.required) continue;
        // Built the same way as the label in ReadFields, so Defer records it and the lookup in
        // skipped_ matches the read that was passed over.
        currentField_ = place.fieldLabel + "." + info.name;
        // Deferred after the field's own read, so a written path is resolved by then.
        Defer([this, &info, instance, written, findAbove, object = current_,
               field = currentField_] {
            // A search that finds nothing sets missedReference_, so a required field left empty by
            // it is passed over under Unresolved::Skip. A written null does not set the flag and
            // fails in both modes.
            if (findAbove) info.findAbove(instance, *object, *this, info.required);
            if (!info.required || !info.isEmpty(instance)) return;
            if (skipped_.contains({object, field})) return;
            throw LoadError(written ? "required, got null" : "missing: the reference is required");
        });
    }
}

void FileBuilder::Defer(std::function<void()> work) {
    // Saves the object, path and field of this moment, since the builder will have moved on by the
    // time the work runs.
    deferred_.push_back({current_, currentPath_, currentField_, std::move(work)});
}

void FileBuilder::ResolveReferences(Unresolved unresolved) {
    // Index, not iterator: a reference read may defer further work.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        // Moved out because work may call Defer, and a push_back that reallocates deferred_ would
        // destroy the function while it runs.
        DeferredRead read = std::move(deferred_[i]);
        current_ = read.object;
        currentPath_ = read.objectPath;
        // Cleared for each read, so a miss in one cannot excuse an unrelated fault in the next.
        missedReference_ = false;
        try {
            read.work();
        } catch (const LoadError& e) {
            // Skip forgives only an error that follows a failed lookup. Other errors end the load
            // in both modes.
            if (missedReference_ && unresolved == Unresolved::Skip) {
                skipped_.insert({read.object, read.field});
                continue;
            }
            Fail(read.objectPath, read.field, e.what());
        }
    }
    deferred_.clear();
}

void FileBuilder::Finish() {
    // Set before the loop, so the destructor leaves the objects alone even if FinishConstruction
    // throws partway.
    finished_ = true;
    for (SceneObject* root : built_) engine_.FinishConstruction(*root);
}

bool FileBuilder::IsFileRoot(const SceneObject& o) const {
    return std::find(roots_.begin(), roots_.end(), &o) != roots_.end();
}

SceneObject* FileBuilder::FromRoots(std::string_view path) const {
    while (path.starts_with('/')) path.remove_prefix(1);
    // "/Menu/Panel/Ok" splits into the root name "Menu" and the rest "Panel/Ok"; a path of slashes
    // alone leaves no name and finds nothing.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (first.empty()) return nullptr;
    for (SceneObject* root : roots_) {
        if (!root->IsAlive() || root->name() != first) continue;
        // Roots may share a name, so one that lacks the rest of the path is passed over and the
        // next is tried.
        if (Transform* t = root->transform().Find(rest)) return &t->object();
    }
    return nullptr;
}

SceneObject* FileBuilder::Resolve(std::string_view path, SceneObject& from) {
    SceneObject* found = Find(path, from);
    // An empty path asks for no object, so finding none does not count as a miss.
    missedReference_ = found == nullptr && !path.empty();
    return found;
}

SceneObject* FileBuilder::FindAbove(SceneObject& from,
                                    const std::function<bool(SceneObject&)>& has) {
    for (SceneObject* at = &from; at; at = at->parentObject()) {
        if (has(*at)) return at;
        // Tested after has, so the file's root can match but nothing above it is looked at.
        if (IsFileRoot(*at)) break;
    }
    missedReference_ = true;
    return nullptr;
}

SceneObject* FileBuilder::Find(std::string_view path, SceneObject& from) const {
    if (path == ".") return &from;
    if (path.empty()) return nullptr;
    if (path.starts_with('/')) return FromRoots(path);
    // Below the object, then below each ancestor up to the file's root: never outside
    // the file, even for a template placed under a scene object.
    for (SceneObject* at = &from; at; at = at->parentObject()) {
        if (Transform* t = at->transform().Find(path)) return &t->object();
        if (IsFileRoot(*at)) break;
    }
    // Last, the path may begin with a root's name. From /Menu/Panel/Ok, "Icon" is sought below Ok,
    // Panel and Menu in turn, and then as a root.
    return FromRoots(path);
}

}  // namespace ts
