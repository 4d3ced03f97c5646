/*
 * Stores event records as one JSON object per line and reads them back. Append writes to the
 * directory GameDataDir gives, while the readers take a directory from the caller and so can open
 * a log other than the running game's. ReadNames filters the result of ReadLines, so a malformed
 * line makes both throw.
 */
#include "game/services/event_log.h"

#include <fstream>
#include <stdexcept>

#include "engine/prefs/atomic_file.h"
#include "game/services/game_data_dir.h"

namespace ts {

void EventLog::Append(const EventLine& line) {
    std::filesystem::path dir = GameDataDir();
    if (dir.empty()) return;
    std::filesystem::path file = dir / kFileName;
    // dump() without indentation escapes line breaks inside strings, so a record takes exactly one
    // line.
    if (std::optional<std::string> error = AppendToFile(file, line.dump() + '\n'))
        throw std::runtime_error("cannot write " + *error);
}

std::vector<EventLine> EventLog::ReadLines(const std::filesystem::path& dataDir) {
    std::filesystem::path file = dataDir / kFileName;
    std::vector<EventLine> lines;
    std::ifstream in(file, std::ios::binary);
    if (!in) return lines;
    std::string text;
    for (size_t number = 1; std::getline(in, text); ++number) {
        // Blank lines are skipped but still counted, so the number in an error matches the file.
        if (text.empty()) continue;
        // With exceptions off, bad text gives a discarded value; the check below rejects that as
        // well as valid JSON such as [1].
        EventLine line = EventLine::parse(text, nullptr, false);
        if (!line.is_object())
            throw std::runtime_error(file.string() + ":" + std::to_string(number) +
                                     ": not a JSON object");
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> EventLog::ReadNames(const std::filesystem::path& dataDir) {
    std::vector<std::string> names;
    for (const EventLine& line : ReadLines(dataDir)) {
        auto name = line.find("name");
        if (name != line.end() && name->is_string()) names.push_back(name->get<std::string>());
    }
    return names;
}

}  // namespace ts
