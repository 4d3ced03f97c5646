#include "tools/json_format/format_files.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "tools/json_format/house_style.h"

namespace ts {

namespace {

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

// Through a file beside it, so that a failed write never leaves half a file.
bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path partial = file;
    partial += ".formatting";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())).flush())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) std::filesystem::remove(partial, error);
    return !error;
}

}  // namespace

int FormatJsonFiles(const std::vector<std::filesystem::path>& files, bool check, std::ostream& out,
                    std::ostream& err) {
    int status = 0;
    for (const std::filesystem::path& file : files) {
        std::optional<std::string> text = ReadText(file);
        if (!text) {
            err << file.string() << ": cannot be read\n";
            status = 1;
            continue;
        }
        std::string formatted;
        try {
            formatted = FormatSceneJson(*text, file.string());
        } catch (const std::exception& e) {
            err << e.what() << '\n';
            status = 1;
            continue;
        }
        if (formatted == *text) continue;
        if (check) {
            out << file.string() << '\n';
            status = 1;
        } else if (WriteText(file, formatted)) {
            out << "formatted " << file.string() << '\n';
        } else {
            err << file.string() << ": cannot be written\n";
            status = 1;
        }
    }
    return status;
}

}  // namespace ts
