#pragma once

#include <string>

#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

// A development aid: on its first frame it checks the JSON file at `filePath` and writes
// exactly one line about it to the log. A relative path is looked up in the asset roots
// ("resources/Languages/Arabic.json") when it is not found as given.
class JsonFileValidator : public Script {
  public:
    void ValidateJsonFile(std::string path);
    // Empty when `json` parses, else "Line {line}, Position {position}: {reason}".
    std::string ValidateJson(const std::string& json) const;

    void OnFirstFrame() override;

    static void Describe(Describer<JsonFileValidator>& d);

  private:
    std::string filePath;
};

}  // namespace ts
