#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace ts {

// Builds a scene document ({ "objects": [...] }) read from `file` into the engine's active
// scene: every object is made, every reference resolved, then the activation hooks run, so
// "created" sees resolved fields. Roots marked "keep" move to the kept scene. A kept root
// is made once per file and place in it: while the copy an earlier load of this file made
// is alive, the root is not built again and references to it reach that copy. On failure
// nothing of the document is left and SceneDataError says where. Returns the file's roots
// in file order.
std::vector<SceneObject*> BuildScene(Engine& engine, const Json& document, const std::string& file);

// One template object built below `parent` (null: the active scene root), its references
// resolved inside it, then activated.
SceneObject& BuildTemplate(Engine& engine, const Json& object, const std::string& file,
                           Transform* parent);

// How a template is used, which decides what its check does with a reference that finds
// nothing inside it.
enum class TemplateUse {
    Instantiated,  // built by code on its own: every reference must resolve inside it
    Included,      // spliced into other files, whose own checks resolve what it leaves open
                   // and see whether a kept object stands at a root
};

// Sees each object a checked file writes itself (see FileBuilder::WrittenHere), built and
// resolved, before it is destroyed again.
using CheckedObjectVisitor = std::function<void(const SceneObject&)>;

// The same checks without keeping anything: the objects are built in `scratch`, their
// references resolved, shown to `visit` (when given), and destroyed again; no hook runs.
void CheckScene(Engine& scratch, const Json& document, const std::string& file,
                const CheckedObjectVisitor& visit = {});
void CheckTemplate(Engine& scratch, const Json& object, const std::string& file,
                   TemplateUse use = TemplateUse::Instantiated,
                   const CheckedObjectVisitor& visit = {});

// Adds the template paths that `data` (a scene document, an object or a list of them)
// includes itself, anywhere in its object tree and its scripts lists; not what those
// templates include.
void CollectIncludes(const Json& data, std::set<std::string>& into);

// Which kept roots each scene file has already made, per engine.
class KeptRoots : public EngineSystem {
  public:
    explicit KeptRoots(Engine&) {}
    // The living copy of root `index` of `file`, if any.
    SceneObject* Find(const std::string& file, size_t index) const;
    void Remember(const std::string& file, size_t index, SceneObject& root);

  private:
    static std::string Key(const std::string& file, size_t index);
    std::unordered_map<std::string, Ref<SceneObject>> roots_;
};

}  // namespace ts
