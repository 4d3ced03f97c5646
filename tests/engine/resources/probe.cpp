/*
 * Writes a test file into the scratch folder, creating missing parent folders and replacing
 * earlier content.
 */
#include "probe.h"

#include <fstream>

namespace ts {

void ScratchDir::Write(const std::filesystem::path& relative, const std::string& text) const {
    std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file can be read on return.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace ts
