#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The game's diagnostic channel. Messages go to stderr (unless silenced) and to every
// open capture, which is how tests and scenarios assert on log lines.
class Log {
  public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Console output is on by default; headless runs turn it down to warnings and errors.
    static void SetConsoleLevel(LogLevel minimum);
    static void SetConsoleEnabled(bool enabled);
};

// Records every message written while it is alive.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    void Clear() { entries_.clear(); }

  private:
    friend class Log;
    std::vector<LogEntry> entries_;
};

const char* ToString(LogLevel level);

}  // namespace ts
