#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/type_info.h"

namespace ts {

// Where byte `offset` of a text stands, line and column counted from 1, the column in
// characters (UTF-8 code points).
struct TextPosition {
    size_t line = 1;
    size_t column = 1;
};
TextPosition PositionAt(std::string_view text, size_t offset);

// The whole file as bytes; nothing when it cannot be read.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

// JSON with // and /* */ comments. A syntax error throws SceneDataError
// "file:line:column: message", the position counted from 1.
Json ParseJson(std::string_view text, const std::string& file);

// ReadFileText and ParseJson; an unreadable file throws SceneDataError "file: cannot be read".
Json ReadJsonFile(const std::filesystem::path& path);

}  // namespace ts
