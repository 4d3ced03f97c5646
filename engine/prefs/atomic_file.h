#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ts {

// Replaces the file at `path` by `bytes` so that whoever reads it, even after a crash or a
// power cut, finds either the old contents or the new ones and never a part: the bytes go
// to a new file of a fresh name, `path` + ".tmp-" and six characters, are flushed to the
// disk, and that file is renamed over `path`. On failure it returns what went wrong, naming
// the file, and `path` is untouched.
std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& path,
                                                 std::string_view bytes);

// Adds `bytes` at the end of the file at `path`, made when missing. A link in its place is
// refused rather than followed, so that the file written is always the one named.
std::optional<std::string> AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// `path` + ".tmp": the start of the temporaries' names.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& path);

// Removes what saves of `path` cut off by a crash left behind (links too, never what they
// point to).
void RemoveLeftoverTemporaries(const std::filesystem::path& path);

}  // namespace ts
