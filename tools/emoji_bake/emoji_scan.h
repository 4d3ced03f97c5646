#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ts::bake {

struct EmojiUse {
    std::string name;  // as written in the scene data
    std::vector<char32_t> codePoints;
    std::filesystem::path file;  // the first file, in path order, that names it
    // The named objects around that first use, outermost first ("Level_1/Cabinet/Towel");
    // empty when none has a "name".
    std::string object;
    // True for an "emoji" value. Otherwise the name is some other string that reads as code
    // points: a script's sprite field may give its emoji as a bare string ("happyFace":
    // "1F600"), but so may a text read "100" by chance, so such a name is only a candidate.
    bool named = true;
};

// Every distinct emoji name in the .json files under the roots (JSON with comments), sorted
// by name: the "emoji" values, and as candidates the other string values that read as code
// points. A file that does not parse, an "emoji" that is not a string and an "emoji" with a
// malformed code point fail with std::runtime_error "file: emoji X: what is wrong".
std::vector<EmojiUse> ScanEmoji(const std::vector<std::filesystem::path>& roots);

}  // namespace ts::bake
