#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_info.h"

namespace ts {

class SceneObject;

// A deeper check of one text resource: what is wrong with it, one message each.
using TextCheck =
    std::function<std::vector<std::string>(const std::string& resourcePath, const Json& value)>;

// A check of one object of a scene or template as its file builds it (components and
// scripts read, references resolved, no hook run): what is wrong with it, one message each,
// which the validator puts after the file and the object's path.
using ObjectCheck = std::function<std::vector<std::string>(const SceneObject& object)>;
// Makes the check afresh for each validation, once the asset roots are set, so that what it
// reads from other assets (a table, say) is read once per run.
using ObjectCheckMaker = std::function<ObjectCheck()>;

// The folders under resources/ that hold text tables rather than templates, with the
// checks the game adds for them (e.g. Add("Languages", ...)). A folder is named by the
// first part of a resource path.
class Validators {
  public:
    // Marks `folder` as text and adds `check` (which may be empty: JSON syntax only).
    static void Add(std::string folder, TextCheck check);
    static bool IsTextFolder(std::string_view folder);
    static std::vector<std::string> Check(std::string_view folder, const std::string& resourcePath,
                                          const Json& value);

    // Adds a check of every object that a scene or template file writes itself; what an
    // included template brings is checked in that template's own file.
    static void AddObjectCheck(ObjectCheckMaker make);
    // The object checks made for one validation.
    static std::vector<ObjectCheck> MakeObjectChecks();
};

// Checks every asset under `roots`, which become the asset roots (so their layer names and
// clips are what scene data is checked against): every scene and template is built in a
// scratch engine without running hooks and its own objects given to the object checks;
// text resources are parsed and given to their folder's checks. Returns one message per
// fault, as the loader words it; empty when all is well.
std::vector<std::string> ValidateAssets(const std::vector<std::filesystem::path>& roots);

}  // namespace ts
