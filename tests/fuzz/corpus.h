#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ts {

// One valid input mutants are made from.
struct CorpusFile {
    std::filesystem::path path;  // where it was read
    std::string name;            // its path below the folder it was collected from
    std::string text;
};

// Every file below `folder` whose extension is `extension` (".json"), in name order so that
// a seed picks the same file on every machine.
std::vector<CorpusFile> ReadCorpus(const std::filesystem::path& folder,
                                   const std::string& extension);

// The asset folder the build was configured with, and the tests folder.
std::filesystem::path AssetDir();
std::filesystem::path TestDataDir();

}  // namespace ts
