/*
 * Holds the game's sound clips by name and fills itself from a JSON index. LoadIndex parses the
 * file, checks each entry and adds the clips only once all have passed; scene data then finds them
 * by name through the FieldCodec. An index must therefore be loaded before the scenes that name
 * its clips. Samples are not read here, only the path to them is kept.
 */
#include "engine/audio/audio_library.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "engine/core/json_fault.h"

namespace ts {

namespace {

// "line:column" of the byte a JSON parse error stopped at, both counted from 1.
std::string PlaceOf(std::string_view text, size_t bytesRead) {
    // `bytesRead` counts the offending byte itself, so its offset is one less, held within the
    // text. For "[\n  x" stopped at x, 5 bytes read give offset 4; one newline lies before it, at
    // offset 1, so the place is 2:3.
    size_t offset = std::min(bytesRead > 0 ? bytesRead - 1 : 0, text.size());
    std::string_view before = text.substr(0, offset);
    size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    size_t lineStart = before.rfind('\n');
    size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
    return std::to_string(line) + ":" + std::to_string(column);
}

Json ParseIndex(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LoadError(path.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string text = std::move(bytes).str();
    try {
        // The last two arguments make a fault throw and let the index contain comments.
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& e) {
        JsonFault fault = FaultOf(text, e, true);
        throw LoadError(path.string() + ":" + PlaceOf(text, fault.bytesRead) + ": " + fault.reason);
    }
}

AudioClip ReadEntry(const Json& entry, const std::filesystem::path& folder) {
    if (!entry.is_object()) throw LoadError("expected an object, got " + detail::JsonKind(entry));
    // Unknown fields are errors, so a misspelt "file" is reported instead of leaving the clip
    // without a path.
    for (const auto& [key, value] : entry.items())
        if (key != "name" && key != "duration" && key != "file")
            throw LoadError("unknown field \"" + key + "\"");
    AudioClip clip;
    auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
        throw LoadError("\"name\" must be a non-empty string");
    clip.name = name->get<std::string>();
    auto duration = entry.find("duration");
    if (duration == entry.end() || !duration->is_number() || duration->get<double>() < 0)
        throw LoadError("\"duration\" must be a number of seconds, 0 or more");
    clip.duration = duration->get<double>();
    if (auto file = entry.find("file"); file != entry.end()) {
        if (!file->is_string() || file->get<std::string>().empty())
            throw LoadError("\"file\" must be a non-empty string");
        // Relative paths start at the index's own folder; an absolute one replaces it. Whether the
        // file exists is not checked.
        clip.file = folder / file->get<std::string>();
    }
    return clip;
}

}  // namespace

AudioLibrary& AudioLibrary::Instance() {
    static AudioLibrary library;
    return library;
}

AudioClipPtr AudioLibrary::Add(AudioClip clip) {
    // Copied first, because the clip, name included, is moved away on the next line.
    std::string name = clip.name;
    auto shared = std::make_shared<const AudioClip>(std::move(clip));
    // A name already present gets the new clip, while holders of the old pointer keep the old one
    // alive.
    clips_[std::move(name)] = shared;
    return shared;
}

AudioClipPtr AudioLibrary::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

void AudioLibrary::LoadIndex(const std::filesystem::path& path) {
    Json index = ParseIndex(path);
    if (!index.is_array())
        throw LoadError(path.string() + ": expected a list of clips, got " +
                        detail::JsonKind(index));
    std::vector<AudioClip> clips;
    std::set<std::string, std::less<>> seen;
    for (size_t i = 0; i < index.size(); ++i) {
        std::string place = path.string() + ": [" + std::to_string(i) + "]: ";
        try {
            clips.push_back(ReadEntry(index[i], path.parent_path()));
        } catch (const LoadError& e) {
            // Puts the file and the entry's position, counted from 0, in front of the reason.
            throw LoadError(place + e.what());
        }
        // Refuses repeats within this index only; a name loaded earlier is replaced by Add.
        if (!seen.insert(clips.back().name).second)
            throw LoadError(place + "clip \"" + clips.back().name + "\" is listed twice");
    }
    // Reached only when no entry failed, so a faulty index leaves the library as it was.
    for (AudioClip& clip : clips) Add(std::move(clip));
}

void FieldCodec<AudioClipPtr>::Read(const Json& v, AudioClipPtr& out, LoadContext&) {
    // Cleared first, so an earlier clip does not survive a null or a failed read.
    out = nullptr;
    if (v.is_null()) return;
    if (!v.is_string()) detail::WrongType("clip name or null", v);
    const std::string& name = v.get_ref<const std::string&>();
    out = AudioLibrary::Instance().Find(name);
    if (!out) throw LoadError("unknown clip \"" + name + "\"");
}

}  // namespace ts
