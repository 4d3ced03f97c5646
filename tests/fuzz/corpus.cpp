/*
 * Collects the fuzzing inputs from a folder tree into memory, and gives the folders fixed at build
 * time.
 */
#include "corpus.h"

#include <algorithm>
#include <stdexcept>

#include "tests/support/temp_dir.h"

namespace ts {

std::vector<CorpusFile> ReadCorpus(const std::filesystem::path& folder,
                                   const std::string& extension) {
    std::vector<CorpusFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        // The generic form uses forward slashes on every platform, which keeps names and their
        // order the same.
        files.push_back({entry.path(), entry.path().lexically_relative(folder).generic_string(),
                         ReadText(entry.path())});
    }
    std::sort(files.begin(), files.end(),
              [](const CorpusFile& a, const CorpusFile& b) { return a.name < b.name; });
    // A wrong folder or extension fails here, before a fuzz loop tries to pick from nothing.
    if (files.empty())
        throw std::runtime_error("no " + extension + " file below " + folder.string());
    return files;
}

std::filesystem::path AssetDir() {
    return TENSTEPS_ASSET_DIR;
}

std::filesystem::path TestDataDir() {
    return TENSTEPS_TEST_DATA;
}

}  // namespace ts
