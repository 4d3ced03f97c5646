#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ts {

// One record of an outside service, written as one JSON object with its keys in the order
// they were set.
using EventLine = nlohmann::ordered_json;

// The file the shipped local analytics, attribution and revenue services write to:
// events.jsonl in the game's data directory, one JSON object per line, oldest first. Every
// line has "service" (game_analytics, device_analytics, app_analytics, attribution) and
// "type"; a line that reports a named event also has "name".
class EventLog {
  public:
    static constexpr const char* kFileName = "events.jsonl";

    // Adds `line` at the end of the file in GameDataDir(); nothing while the prefs are kept
    // in memory. Throws std::runtime_error when the file cannot be written.
    static void Append(const EventLine& line);

    // Every line of <dataDir>/events.jsonl, oldest first, its keys in the order written;
    // none when there is no file. A line that is not a JSON object throws
    // std::runtime_error "path:line: what is wrong".
    static std::vector<EventLine> ReadLines(const std::filesystem::path& dataDir);
    // The "name" of every line that has one, oldest first.
    static std::vector<std::string> ReadNames(const std::filesystem::path& dataDir);
};

}  // namespace ts
