#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

namespace ts {

// Puts each file in the house style in place, rewriting only those that change and naming
// them on `out`. With `check`, writes nothing and names on `out` each file that is not in
// the style. A file that cannot be read or is not JSON with comments is reported on `err`
// ("file:line:column: what") and left alone. Returns 0 when every file is (now) in the
// style, else 1.
int FormatJsonFiles(const std::vector<std::filesystem::path>& files, bool check, std::ostream& out,
                    std::ostream& err);

}  // namespace ts
