/*
 * Passes each message to the open captures and, if the console settings allow it, to stderr. A
 * capture registers its own address when built and removes it when destroyed, which is why it
 * cannot be copied.
 */
#include "engine/log/log.h"

#include <algorithm>
#include <cstdio>

namespace ts {
namespace {
// A function-local static is built on first use, so a capture can register even during static
// initialization.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
LogLevel consoleLevel = LogLevel::Info;
bool consoleEnabled = true;
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    for (LogCapture* c : Captures()) c->entries_.push_back({level, std::string(message)});
    // Levels compare in declaration order: a minimum of Warning holds back Info here, though
    // captures still receive it.
    if (consoleEnabled && level >= consoleLevel) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision, which printf takes as an int.
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()),
                     message.data());
    }
}

void Log::SetConsoleLevel(LogLevel minimum) {
    consoleLevel = minimum;
}
void Log::SetConsoleEnabled(bool enabled) {
    consoleEnabled = enabled;
}

LogCapture::LogCapture() {
    Captures().push_back(this);
}
LogCapture::~LogCapture() {
    std::erase(Captures(), this);
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.message.find(text) != std::string::npos;
    });
}

}  // namespace ts
