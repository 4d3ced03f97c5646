/*
 * Reads a JSON list of sound clips and turns it into checked ClipSource values, in list order.
 * ParseClipList parses the text and walks the entries; ParseEntry validates one entry and fills
 * the fields of its kind. The helpers throw short messages without any context, and ParseClipList
 * catches them to add the label, the entry's number and its name. The first error ends the whole
 * parse, so a caller gets a complete list or an exception.
 */
#include "tools/sound_bake/clip_list.h"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "tools/sound_bake/music.h"
#include "tools/sound_bake/presets.h"

namespace ts::bake {
namespace {

using nlohmann::json;

// A key missing from this set is refused before anything else is read, so a new key has to be
// added here, and also to a set below if it suits only one kind.
const std::set<std::string> kKnownKeys = {"name",    "preset", "variant", "voice",
                                          "speaker", "pitch",  "speed",   "music"};

// Keys that belong to one kind of source only.
const std::set<std::string> kEffectKeys = {"variant"};
const std::set<std::string> kVoiceKeys = {"speaker", "pitch", "speed"};

// Runs on entries that may have failed validation, so it checks each step before reading the name.
// Index 2 gives `entry 3`, followed by the quoted name if there is a usable one.
std::string Describe(std::size_t index, const json& entry) {
    std::string where = "entry " + std::to_string(index + 1);
    if (entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
        !entry["name"].get<std::string>().empty()) {
        where += " \"" + entry["name"].get<std::string>() + "\"";
    }
    return where;
}

// The key must be present: callers test optional keys with contains() first, so an absent one
// keeps the ClipSource default.
std::string String(const json& entry, const char* key) {
    const json& v = entry.at(key);
    if (!v.is_string()) throw std::runtime_error(std::string(key) + " must be a string");
    return v.get<std::string>();
}

// Both bounds are allowed. The number is compared as long long and narrowed only afterwards, so
// 4294967297 is refused instead of wrapping to 1. A value written as 2.0 is not an integer here.
int Integer(const json& entry, const char* key, int lo, int hi) {
    const json& v = entry.at(key);
    if (!v.is_number_integer()) throw std::runtime_error(std::string(key) + " must be an integer");
    const auto n = v.get<long long>();
    if (n < lo || n > hi) {
        throw std::runtime_error(std::string(key) + " must be from " + std::to_string(lo) + " to " +
                                 std::to_string(hi));
    }
    return static_cast<int>(n);
}

ClipSource ParseEntry(const json& entry) {
    if (!entry.is_object()) throw std::runtime_error("must be an object");
    for (const auto& [key, value] : entry.items()) {
        if (!kKnownKeys.contains(key)) throw std::runtime_error("unknown key \"" + key + "\"");
    }
    if (!entry.contains("name")) throw std::runtime_error("has no name");
    ClipSource clip;
    clip.name = String(entry, "name");
    if (clip.name.empty()) throw std::runtime_error("name is empty");

    // Counts the source keys present, so that none and several fail alike; the branches below can
    // then rely on exactly one.
    const int sources = static_cast<int>(entry.contains("preset")) +
                        static_cast<int>(entry.contains("voice")) +
                        static_cast<int>(entry.contains("music"));
    if (sources != 1) throw std::runtime_error("needs exactly one of preset, voice or music");

    // Makes a key of another kind an error instead of ignoring it: "pitch" beside "preset" throws.
    auto rejectKeys = [&](const std::set<std::string>& keys, const char* kind) {
        for (const auto& key : keys) {
            if (entry.contains(key)) {
                throw std::runtime_error("\"" + key + "\" does not apply to a " + kind);
            }
        }
    };
    if (entry.contains("preset")) {
        clip.kind = ClipSource::Kind::Effect;
        clip.preset = String(entry, "preset");
        if (!FindPreset(clip.preset)) {
            throw std::runtime_error("unknown preset \"" + clip.preset + "\"");
        }
        if (entry.contains("variant")) clip.variant = Integer(entry, "variant", 0, 1000);
        rejectKeys(kVoiceKeys, "preset");
    } else if (entry.contains("voice")) {
        clip.kind = ClipSource::Kind::Voice;
        clip.voice.text = String(entry, "voice");
        if (clip.voice.text.empty()) throw std::runtime_error("voice text is empty");
        if (entry.contains("speaker")) clip.voice.speaker = String(entry, "speaker");
        if (entry.contains("pitch")) clip.voice.pitch = Integer(entry, "pitch", 0, 99);
        if (entry.contains("speed")) clip.voice.speed = Integer(entry, "speed", 80, 450);
        rejectKeys(kEffectKeys, "voice");
    } else {
        clip.kind = ClipSource::Kind::Music;
        clip.music = String(entry, "music");
        if (!FindMusic(clip.music)) {
            throw std::runtime_error("unknown music \"" + clip.music + "\"");
        }
        rejectKeys(kEffectKeys, "music");
        rejectKeys(kVoiceKeys, "music");
    }
    return clip;
}

}  // namespace

std::vector<ClipSource> ParseClipList(const std::string& text, const std::string& label) {
    json list;
    try {
        // The arguments after the text mean no callback, throw on errors, and skip comments.
        list = json::parse(text, nullptr, true, true);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(label + ": " + e.what());
    }
    if (!list.is_array()) throw std::runtime_error(label + ": must be a list of clips");
    std::vector<ClipSource> clips;
    std::set<std::string> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            ClipSource clip = ParseEntry(list[i]);
            // insert() reports false for a name already seen. Names are compared exactly, so
            // "Music" and "music" are two clips.
            if (!names.insert(clip.name).second) throw std::runtime_error("name used twice");
            clips.push_back(std::move(clip));
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(label + ": " + Describe(i, list[i]) + ": " + e.what());
        }
    }
    return clips;
}

}  // namespace ts::bake
