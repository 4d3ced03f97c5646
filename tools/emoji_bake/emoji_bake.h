#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ts::bake {

struct EmojiBakeOptions {
    std::vector<std::filesystem::path> roots;  // asset folders to scan
    std::filesystem::path font;                // NotoColorEmoji.ttf
    std::filesystem::path outDir;              // atlas goes to outDir/emoji
};

struct EmojiBakeResult {
    std::size_t count = 0;               // names in the index
    int width = 0, height = 0;           // of the atlas
    std::vector<std::string> fallbacks;  // "file: object: emoji X: …" for each sequence
                                         // drawn as its first code point
};

// Scans the roots for emoji, renders each once and writes outDir/emoji/atlas.png and
// outDir/emoji/atlas.json = {"<name as written>": {"x", "y", "w", "h"}} in atlas pixels.
// An "emoji" value the game could not show fails the bake, one line per such emoji naming the
// first place that uses it: "file: Level_1/Hair: emoji X: " and then "not in Noto Color
// Emoji", "Noto Color Emoji has no colour picture for U+…" (a joiner, a tag) or "… draws U+…
// as a placeholder …" (a component such as a hair piece, drawn in a dashed frame). A
// candidate (another string that reads as code points) is baked only when the font has a
// picture of its own for exactly that sequence.
EmojiBakeResult BakeEmoji(const EmojiBakeOptions& options);

}  // namespace ts::bake
