#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/type_info.h"
#include "engine/resources/resources.h"

namespace ts {

// What ResolveReferences does with a reference that finds no object.
enum class Unresolved {
    Fault,  // the load fails
    Skip,   // the field stays empty: a template checked alone, whose includers resolve it
};

// Builds the objects of one scene-data file and resolves the references between them.
// Objects stay unconstructed (no hooks run) until Finish; a builder that was not finished
// destroys what it built, so a failed load leaves nothing behind. Every fault throws
// SceneDataError "file: /object/path: field: what is wrong".
//
// An object written {"include": "UI/Panel", ...} stands for the root of resources/UI/Panel
// with the other keys written next to "include" in place of its own: it is built as if
// written here, so its references resolve in this file and its faults name this file.
//
// An entry of a "scripts" list written {"include": "Levels/Kit/Level", ...} stands for the
// scripts of that template's root, in their order, as if written here on this object (the
// template's other keys are not used). The keys written next to "include" replace the
// first script's own, "type" included: {"include": "Levels/Kit/Level", "type": "Level_7",
// "girlMoveSpeed": 2} is the kit's first script as a Level_7 with one more field, and the
// kit's other scripts as they are.
//
// After an object's fields are read, a reference the type's Describe marks FoundAbove and
// scene data leaves out takes the nearest such component at or above the object, inside
// this file; one marked Required that is then empty (left out, not found, or written null)
// fails the load: "file: /object/path: Type.field: missing, ...". A reference the check of
// an included template skips as unresolved is not also reported as empty.
class FileBuilder : public LoadContext {
  public:
    FileBuilder(Engine& engine, std::string file);
    ~FileBuilder() override;
    FileBuilder(const FileBuilder&) = delete;
    FileBuilder& operator=(const FileBuilder&) = delete;

    // One root object of the file and everything below it, placed under `parent` (null:
    // the active scene). `placeholder` names the object in messages until its name is known
    // ("[3]"). Only roots of a scene may carry "keep"; keeping them is the caller's part.
    SceneObject& AddRoot(const Json& object, Transform* parent, const std::string& placeholder,
                         bool mayKeep);
    // A root an earlier load of this file built and kept, which references may still name.
    void AddExistingRoot(SceneObject& root);
    // Reads every reference once all objects exist.
    void ResolveReferences(Unresolved unresolved = Unresolved::Fault);
    // Runs the activation hooks of everything built; from here on the objects are the
    // scene's, and the builder no longer destroys them.
    void Finish();
    // The objects built from this file's own data, in file order: not those an included
    // template brought, which are that template's (an include's root among them).
    const std::vector<SceneObject*>& WrittenHere() const { return written_; }

    SceneObject* Resolve(std::string_view path, SceneObject& from) override;
    void Defer(std::function<void()> work) override;
    SceneObject& Current() override { return *current_; }
    SceneObject* FindAbove(SceneObject& from,
                           const std::function<bool(SceneObject&)>& has) override;

  private:
    struct DeferredRead {
        SceneObject* object;
        std::string objectPath;
        std::string field;
        std::function<void()> work;
    };

    SceneObject& BuildObject(const Json& object, Transform* parent, const std::string& parentPath,
                             const std::string& placeholder, bool isRoot, bool mayKeep);
    SceneObject& BuildIncluded(const Json& object, Transform* parent, const std::string& parentPath,
                               const std::string& placeholder, bool isRoot, bool mayKeep);
    void ReadObjectKeys(SceneObject& o, const Json& object, bool mayKeep);
    void AddComponents(SceneObject& o, const Json& object);
    void AddScripts(SceneObject& o, const Json& scripts);
    void AddScript(SceneObject& o, const Json& entry, const std::string& label);
    void AddIncludedScripts(SceneObject& o, const Json& entry, const std::string& label);
    enum class Entry { Component, Script, Transform };
    // Where a component's value sits, for messages: `label` names the entry ("sprite",
    // "scripts[1]"), `fieldLabel` is put before each field ("sprite", "Level_1_Object").
    struct Place {
        std::string label;
        std::string fieldLabel;
        Entry entry = Entry::Component;
    };
    Component& AddComponent(SceneObject& o, const TypeInfo& type, const Json& value,
                            const Place& place);
    void ReadFields(const TypeInfo& type, Component& component, const Json& value,
                    const Place& place);
    // Fills the left-out references that are found above and checks the required ones, once
    // every reference of the file is read.
    void DeferReferenceChecks(const TypeInfo& type, void* instance, const Json& value,
                              const Place& place);
    // The template an include names, loaded, or the load fails at `field` of `path`.
    TemplatePtr IncludedTemplate(const Json& include, const std::string& path,
                                 const std::string& field);
    const TypeInfo& RegisteredType(std::string_view typeName, const std::string& label);
    // Runs a read and gives any LoadError it throws the current object and `field`.
    void At(const std::string& field, const std::function<void()>& read);
    SceneObject* Find(std::string_view path, SceneObject& from) const;
    SceneObject* FromRoots(std::string_view path) const;
    bool IsFileRoot(const SceneObject& o) const;
    [[noreturn]] void Fail(const std::string& objectPath, const std::string& field,
                           const std::string& what) const;

    Engine& engine_;
    std::string file_;
    std::vector<SceneObject*> built_;  // roots this builder made
    std::vector<SceneObject*> roots_;  // every root references may start from
    std::vector<SceneObject*> written_;
    std::vector<DeferredRead> deferred_;
    // Reads that Unresolved::Skip passed over: the object and the field.
    std::set<std::pair<const SceneObject*, std::string>> skipped_;
    // How many objects deep the one being built sits, includes counted; building calls
    // itself per level, so a limit keeps a hostile file from running it out of stack.
    static constexpr int kDeepestObject = 64;
    int depth_ = 0;
    std::vector<std::string> includeChain_;  // the templates being spliced, outermost first
    bool missedReference_ = false;           // the last Resolve found nothing
    SceneObject* current_ = nullptr;
    std::string currentPath_;
    std::string currentField_;
    bool finished_ = false;
};

}  // namespace ts
