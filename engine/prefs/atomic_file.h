#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ts {

// Replaces the file at `path` by `bytes` so that whoever reads it, even after a crash or a
// power cut, finds either the old contents or the new ones and never a part: the bytes go
// to `path` + ".tmp", are flushed to the disk, and that file is renamed over `path`. On
// failure it returns what went wrong, naming the file, and `path` is untouched.
std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& path,
                                                 std::string_view bytes);

std::filesystem::path TemporaryFileFor(const std::filesystem::path& path);

}  // namespace ts
