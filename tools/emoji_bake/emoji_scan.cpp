/*
 * Walks the JSON files under the roots and keeps one EmojiUse per distinct string in a map shared
 * by all files. Files come in sorted path order and each document is walked depth first, with a
 * Place recording the named objects passed on the way. The first use of a string stays, except
 * that an "emoji" value replaces a mere candidate. The map's key order gives the sorted result.
 */
#include "tools/emoji_bake/emoji_scan.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "tools/emoji_bake/code_points.h"

namespace ts::bake {
namespace {

using nlohmann::json;

// Where in a file a value sits: the file and the named objects around it.
struct Place {
    // A reference, so a Place must not outlive the path it was made from.
    const std::filesystem::path& file;
    std::string object;

    // An object named "Cabinet" inside "Level_1" gives "Level_1/Cabinet"; one without a string
    // "name" adds no level.
    Place Inside(const json& node) const {
        const auto name = node.find("name");
        if (name == node.end() || !name->is_string()) return *this;
        return {file, object.empty() ? name->get<std::string>()
                                     : object + "/" + name->get<std::string>()};
    }
};

void AddCandidate(const std::string& text, const Place& at,
                  std::map<std::string, EmojiUse>& found) {
    if (found.contains(text)) return;
    try {
        // Parsing happens before anything is inserted, so a string that throws leaves the map
        // untouched.
        found.emplace(text, EmojiUse{text, ParseCodePoints(text), at.file, at.object, false});
    } catch (const std::invalid_argument&) {
        // Most strings are not emoji codes at all.
    }
}

void AddNamed(const json& value, const Place& at, std::map<std::string, EmojiUse>& found) {
    if (!value.is_string()) {
        throw std::runtime_error(at.file.string() + ": emoji " + value.dump() +
                                 ": must be a string of hexadecimal code points");
    }
    const auto name = value.get<std::string>();
    auto it = found.find(name);
    // A candidate with the same text does not stop here: it is replaced below, so the place
    // reported is that of the first "emoji" value.
    if (it != found.end() && it->second.named) return;
    try {
        EmojiUse use{name, ParseCodePoints(name), at.file, at.object, true};
        if (it != found.end()) {
            it->second = std::move(use);
        } else {
            found.emplace(name, std::move(use));
        }
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(at.file.string() + ": emoji \"" + name + "\": " + e.what());
    }
}

// Numbers, booleans and nulls are passed over, and keys are not candidates themselves. The value
// of an "emoji" key goes to AddNamed whatever its type, so that a wrong type is reported.
void Collect(const json& node, const Place& at, std::map<std::string, EmojiUse>& found) {
    if (node.is_string()) {
        AddCandidate(node.get<std::string>(), at, found);
    } else if (node.is_array()) {
        for (const auto& item : node) Collect(item, at, found);
    } else if (node.is_object()) {
        const Place inside = at.Inside(node);
        // This JSON type keeps members sorted by key, so the first use inside an object is the
        // first by key, not as written.
        for (const auto& [key, value] : node.items()) {
            if (key == "emoji") {
                AddNamed(value, inside, found);
            } else {
                Collect(value, inside, found);
            }
        }
    }
}

std::vector<std::filesystem::path> JsonFiles(const std::vector<std::filesystem::path>& roots) {
    std::vector<std::filesystem::path> files;
    for (const auto& root : roots) {
        if (!std::filesystem::is_directory(root)) {
            throw std::runtime_error(root.string() + ": not a folder");
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no specified order; sorting keeps the reported first use repeatable.
    // Overlapping roots may list a file twice, which adds nothing new to the map.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<EmojiUse> ScanEmoji(const std::vector<std::filesystem::path>& roots) {
    std::map<std::string, EmojiUse> found;
    for (const auto& file : JsonFiles(roots)) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        json doc;
        try {
            // The last two arguments ask for exceptions on bad input and for comments to be
            // ignored.
            doc = json::parse(text.str(), nullptr, true, true);
        } catch (const json::parse_error& e) {
            throw std::runtime_error(file.string() + ": " + e.what());
        }
        Collect(doc, Place{file, ""}, found);
    }
    std::vector<EmojiUse> uses;
    for (auto& [name, use] : found) uses.push_back(std::move(use));
    return uses;
}

}  // namespace ts::bake
