/*
 * Builds a file name from a clip name in one pass over its bytes, then adds an eight-digit hash of
 * the untouched name and the extension.
 */
#include "tools/sound_bake/file_names.h"

#include <cstdint>
#include <cstdio>

namespace ts::bake {
namespace {

constexpr std::size_t kMaxReadable = 40;

std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

}  // namespace

std::string SafeFileName(std::string_view clipName, std::string_view extension) {
    std::string readable;
    for (char c : clipName) {
        const auto u = static_cast<unsigned char>(c);
        const bool keep =
            (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        if (keep) {
            readable += static_cast<char>(u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : u);
        } else if (!readable.empty() && readable.back() != '_') {
            // Skips a leading separator and merges runs: " Pick -- up" gives "pick_up".
            readable += '_';
        }
        // Only the readable part is cut here; the hash below still takes in the whole name.
        if (readable.size() >= kMaxReadable) break;
    }
    while (!readable.empty() && readable.back() == '_') readable.pop_back();
    if (readable.empty()) readable = "clip";
    // Eight hex digits and the terminator.
    char hash[9];
    std::snprintf(hash, sizeof hash, "%08x", Fnv1a(clipName));
    return readable + "-" + hash + "." + std::string(extension);
}

}  // namespace ts::bake
