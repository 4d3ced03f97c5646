/*
 * Reads a file as raw bytes and parses it as JSON, turning parse failures into a SceneDataError
 * with file, line and column. Nesting depth is checked before the parser runs, and both kinds of
 * fault get their position from the same byte-offset conversion.
 */
#include "engine/resources/json_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/json_fault.h"
#include "engine/resources/scene_data_error.h"

namespace ts {

namespace {

// The parser reports how many bytes it had read, the offending one included.
TextPosition PositionOf(std::string_view text, size_t bytesRead) {
    // The offending byte is the last one counted, so its offset is one less. Zero is kept as it
    // is, since subtracting would wrap around.
    return PositionAt(text, bytesRead > 0 ? bytesRead - 1 : 0);
}

}  // namespace

TextPosition PositionAt(std::string_view text, size_t offset) {
    // An offset past the end stands for the position just after the last byte.
    offset = std::min(offset, text.size());
    std::string_view before = text.substr(0, offset);
    TextPosition at;
    at.line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    size_t lineStart = before.rfind('\n');
    std::string_view line =
        lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    // In characters, as an editor counts them, not in bytes: an Arabic line would be off.
    at.column = 1 + static_cast<size_t>(std::count_if(line.begin(), line.end(), [](char c) {
                    // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so a
                    // two-byte letter moves the column by one.
                    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                }));
    return at;
}

std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
    // Binary mode keeps line endings untranslated, so offsets match the bytes on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

Json ParseJson(std::string_view text, const std::string& file) {
    if (std::optional<size_t> tooDeep = NestingTooDeepAt(text, true)) {
        TextPosition at = PositionAt(text, *tooDeep);
        throw SceneDataError(file + ":" + std::to_string(at.line) + ":" +
                             std::to_string(at.column) + ": " + TooDeepReason());
    }
    try {
        // No callback, exceptions on, comments ignored.
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& e) {
        JsonFault fault = FaultOf(text, e, true);
        TextPosition at = PositionOf(text, fault.bytesRead);
        throw SceneDataError(file + ":" + std::to_string(at.line) + ":" +
                             std::to_string(at.column) + ": " + fault.reason);
    }
}

Json ReadJsonFile(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadFileText(path);
    if (!text) throw SceneDataError(path.string() + ": cannot be read");
    return ParseJson(*text, path.string());
}

}  // namespace ts
