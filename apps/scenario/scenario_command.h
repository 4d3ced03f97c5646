#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ts {

class ScenarioSession;

// What one argument of a command may be.
enum class ScenarioParamKind {
    Number,       // any number
    Seconds,      // a number, zero or more
    Count,        // a whole number, zero or more
    Name,         // a bare word or a quoted string: object paths, scenes, keys, files
    Text,         // a quoted string
    Choice,       // one of a few bare words
    PrefValue,    // a bare integer or a quoted string
    ClockOffset,  // a signed amount of time: +25h, +30m, +10s, -2h
    Target,       // an object path, or X Y in reference-screen pixels
};

struct ScenarioParam {
    ScenarioParamKind kind;
    std::string label;                 // shown in usage: "SECONDS", "PATH"
    std::vector<std::string> choices;  // Choice only
};

// One parsed argument.
struct ScenarioArg {
    enum class Kind { Text, Number, Point } kind = Kind::Text;
    std::string text;   // names, strings and choices; the word as written otherwise
    double number = 0;  // numbers, counts, integer prefs; clock offsets in seconds
    Vec2 point;         // a target given as X Y
};

// One command line of a scenario, ready to run.
struct ScenarioStep {
    std::string file;
    int line = 0;
    std::string command;  // "tap", "expect text"
    std::vector<ScenarioArg> args;
};

using ScenarioHandler = std::function<void(ScenarioSession&, const ScenarioStep&)>;

// A command of the language: its name (one or two words), the argument lists it accepts
// and what it does.
struct ScenarioCommand {
    std::string name;
    std::vector<std::vector<ScenarioParam>> forms;
    ScenarioHandler run;

    // "tap TARGET", or the forms joined with " | ".
    std::string Usage() const;
};

// The commands a scenario may use: the built-in ones plus those extensions add.
class ScenarioCommandTable {
  public:
    // Replaces a command of the same name.
    void Add(ScenarioCommand command);
    const ScenarioCommand* Find(std::string_view name) const;
    // The second words known after `first` ("expect" → active, inactive, ...); empty when
    // `first` is not the start of a two-word command.
    std::vector<std::string> Continuations(std::string_view first) const;

  private:
    std::map<std::string, ScenarioCommand, std::less<>> commands_;
};

}  // namespace ts
