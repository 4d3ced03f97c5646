/*
 * Takes each file through reading, formatting, comparing and replacing, and carries on after a
 * failure so that one run reports every problem. The status goes from 0 to 1 and never back, so a
 * later success cannot hide an earlier failure.
 */
#include "tools/json_format/format_files.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/prefs/atomic_file.h"
#include "engine/resources/json_file.h"
#include "tools/json_format/house_style.h"

namespace ts {

int FormatJsonFiles(const std::vector<std::filesystem::path>& files, bool check, std::ostream& out,
                    std::ostream& err) {
    int status = 0;
    for (const std::filesystem::path& file : files) {
        std::optional<std::string> text = ReadFileText(file);
        if (!text) {
            err << file.string() << ": cannot be read\n";
            status = 1;
            continue;
        }
        std::string formatted;
        try {
            // An exception, such as the one for a result that would read differently, skips the
            // write below.
            formatted = FormatSceneJson(*text, file.string());
        } catch (const std::exception& e) {
            err << e.what() << '\n';
            status = 1;
            continue;
        }
        if (formatted == *text) continue;
        if (check) {
            out << file.string() << '\n';
            // ReplaceFileAtomically returns a message on failure and nothing on success.
            status = 1;
        } else if (std::optional<std::string> failed = ReplaceFileAtomically(file, formatted)) {
            err << *failed << '\n';
            status = 1;
        } else {
            out << "formatted " << file.string() << '\n';
        }
    }
    return status;
}

}  // namespace ts
