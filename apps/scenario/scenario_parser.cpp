/*
 * Turns scenario text into steps ready to run, checking every line against the command table
 * first. Each line is split into tokens, its command is found by one or two words, and the
 * remaining tokens are matched against that command's forms by a recursive matcher that converts
 * them to typed arguments. A faulty line throws an invalid argument inside the parser; the line
 * loop collects these messages with their positions and throws them together at the end, so steps
 * come back only if no line failed.
 */
#include "apps/scenario/scenario_parser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "apps/scenario/scenario_error.h"
#include "apps/scenario/scenario_tokens.h"

namespace ts {

namespace {

// Accepts a token only if the whole of it is a finite number: "12px" stops short of the end and is
// refused. Quoted tokens are strings, even when they hold digits.
std::optional<double> ParseNumber(const ScenarioToken& token) {
    if (token.quoted || token.text.empty()) return std::nullopt;
    const char* begin = token.text.data();
    const char* end = begin + token.text.size();
    // from_chars takes a minus sign but not a plus, so the plus is skipped by hand.
    if (*begin == '+') ++begin;
    double value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars also reads "inf" and "nan", which the finite test turns away.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// "3.5" is refused because reading stops at the point, and a value beyond 64 bits because
// from_chars reports it out of range.
std::optional<long long> ParseWhole(const ScenarioToken& token) {
    if (token.quoted || token.text.empty()) return std::nullopt;
    const char* begin = token.text.data();
    const char* end = begin + token.text.size();
    if (*begin == '+') ++begin;
    long long value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

std::string BadNumber(const ScenarioToken& token, const std::string& why = "") {
    std::string message = "bad number " + Quote(token.text);
    // Quotes are named as the cause ahead of any other reason, since removing them is the first
    // thing to do.
    if (token.quoted) return message + " (numbers are written without quotes)";
    return why.empty() ? message : message + " (" + why + ")";
}

// The clock keeps nanoseconds in 64 bits, about 292 years either way of 1970: a century is
// more than any timed reward needs and keeps every offset, and a few of them, within it.
constexpr double kLongestClockOffset = 100 * 365.25 * 24 * 3600;

// "+25h" → 90000 seconds; the sign is optional.
std::optional<double> ParseClockOffset(const ScenarioToken& token) {
    // At least two characters are needed, so that something is left to look at once the unit is
    // taken off.
    if (token.quoted || token.text.size() < 2) return std::nullopt;
    double unit = 0;
    switch (token.text.back()) {
        case 'h':
            unit = 3600;
            break;
        case 'm':
            unit = 60;
            break;
        case 's':
            unit = 1;
            break;
        default:
            return std::nullopt;
    }
    std::string_view digits(token.text.data(), token.text.size() - 1);
    double sign = 1;
    if (digits.front() == '+' || digits.front() == '-') {
        if (digits.front() == '-') sign = -1;
        digits.remove_prefix(1);
    }
    // from_chars would accept a second minus, so "--2h" is stopped here. The amount is therefore
    // not negative, and the single upper limit below bounds offsets in both directions: "-2h"
    // becomes -1 * 2 * 3600 = -7200.
    if (digits.empty() || digits.front() == '+' || digits.front() == '-') return std::nullopt;
    double amount = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    if (ec != std::errc() || ptr != digits.data() + digits.size() || !std::isfinite(amount) ||
        amount * unit > kLongestClockOffset)
        return std::nullopt;
    return sign * amount * unit;
}

// Converts one token for a parameter that takes exactly one; returns the fault or empty.
std::string ConvertSingle(const ScenarioParam& param, const ScenarioToken& token,
                          ScenarioArg& out) {
    // The text is kept as written for every kind, and the kind stays Text unless a case below sets
    // Number.
    out = {};
    out.text = token.text;
    switch (param.kind) {
        case ScenarioParamKind::Number:
        case ScenarioParamKind::Seconds: {
            auto value = ParseNumber(token);
            if (!value) return BadNumber(token);
            if (param.kind == ScenarioParamKind::Seconds && *value < 0)
                return BadNumber(token, param.label + " cannot be negative");
            out.kind = ScenarioArg::Kind::Number;
            out.number = *value;
            return "";
        }
        case ScenarioParamKind::Count: {
            auto value = ParseWhole(token);
            // The upper limit lets a handler cast the stored double to a 32-bit int without
            // overflow.
            if (!value || *value < 0 || *value > INT32_MAX)
                return BadNumber(token, param.label + " is a whole number, zero or more");
            out.kind = ScenarioArg::Kind::Number;
            out.number = static_cast<double>(*value);
            return "";
        }
        // A target comes here only as one token, a path; the X Y pair is read in Match.
        case ScenarioParamKind::Name:
        case ScenarioParamKind::Target:
            if (token.text.empty()) return param.label + " is empty";
            return "";
        case ScenarioParamKind::Text:
            if (!token.quoted) return param.label + " must be a quoted string, got " + token.text;
            return "";
        case ScenarioParamKind::Choice:
            for (const auto& choice : param.choices)
                if (!token.quoted && token.text == choice) return "";
            {
                std::string choices;
                for (const auto& choice : param.choices)
                    choices += (choices.empty() ? "" : "|") + choice;
                return Quote(token.text) + " is not one of " + choices;
            }
        case ScenarioParamKind::PrefValue: {
            // Quoting decides the type: "5" in quotes stays text, while a bare 5 becomes a number.
            if (token.quoted) return "";
            auto value = ParseWhole(token);
            if (!value || *value < INT32_MIN || *value > INT32_MAX)
                return BadNumber(token, "integers are bare, strings are quoted");
            out.kind = ScenarioArg::Kind::Number;
            out.number = static_cast<double>(*value);
            return "";
        }
        case ScenarioParamKind::ClockOffset: {
            auto seconds = ParseClockOffset(token);
            if (!seconds)
                return "bad clock offset " + Quote(token.text) +
                       " (write it like +25h, +30m, +10s or -2h, at most 876600h either way)";
            out.kind = ScenarioArg::Kind::Number;
            out.number = *seconds;
            return "";
        }
    }
    return "unhandled argument kind";
}

struct MatchFault {
    size_t reached = 0;  // how many tokens were accepted before the fault
    std::string what;
};

// Matches tokens[ti..] against form[pi..]; a target may take one token (a path) or two
// (X Y), so this backtracks. On failure, keeps the fault that got furthest.
bool Match(const std::vector<ScenarioParam>& form, size_t pi,
           const std::vector<ScenarioToken>& tokens, size_t ti, std::vector<ScenarioArg>& out,
           MatchFault& fault) {
    // Replaces the kept fault only when the new one got further, so on a tie the first stays.
    // Returning false lets callers fail and report in one statement.
    auto fail = [&](size_t reached, std::string what) {
        if (fault.what.empty() || reached > fault.reached) fault = {reached, std::move(what)};
        return false;
    };
    if (pi == form.size()) {
        if (ti == tokens.size()) return true;
        return fail(ti, "unexpected " + Quote(tokens[ti].text));
    }
    if (ti == tokens.size()) return fail(ti, "missing " + form[pi].label);
    const ScenarioParam& param = form[pi];
    if (param.kind == ScenarioParamKind::Target) {
        auto x = ParseNumber(tokens[ti]);
        // Two numbers are tried as a point first, then the first token alone as a path. With two
        // targets, the tokens 1 2 first give a point and a missing second target; the point is
        // dropped and they match as the paths "1" and "2".
        if (x && ti + 1 < tokens.size()) {
            auto y = ParseNumber(tokens[ti + 1]);
            // The fault is noted without giving up, as the first token may still be a path. With
            // one target and the tokens 100 abc, "bad number" is recorded at 1 and the later
            // "unexpected" at 1 does not replace it.
            if (!y) {
                fail(ti + 1, BadNumber(tokens[ti + 1]));
            } else {
                ScenarioArg point;
                point.kind = ScenarioArg::Kind::Point;
                point.text = tokens[ti].text + " " + tokens[ti + 1].text;
                point.point = {static_cast<float>(*x), static_cast<float>(*y)};
                out.push_back(point);
                if (Match(form, pi + 1, tokens, ti + 2, out, fault)) return true;
                out.pop_back();
            }
        }
    }
    ScenarioArg arg;
    std::string what = ConvertSingle(param, tokens[ti], arg);
    if (!what.empty()) return fail(ti, what);
    out.push_back(std::move(arg));
    if (Match(form, pi + 1, tokens, ti + 1, out, fault)) return true;
    // On failure `out` is left as it was found, so the caller can try its other reading.
    out.pop_back();
    return false;
}

// Two targets give 2 to 4 tokens, which lets a form be ruled out by count before matching.
std::pair<size_t, size_t> TokenRange(const std::vector<ScenarioParam>& form) {
    size_t least = 0, most = 0;
    for (const auto& param : form) {
        least += 1;
        most += param.kind == ScenarioParamKind::Target ? 2 : 1;
    }
    return {least, most};
}

// Needs at least one token. File and line are left for the caller to fill in.
ScenarioStep ParseLine(const std::vector<ScenarioToken>& tokens,
                       const ScenarioCommandTable& commands) {
    if (tokens[0].quoted)
        throw std::invalid_argument("a line starts with a command, not a quoted string");
    const ScenarioCommand* command = nullptr;
    size_t first = 1;
    // The two-word name is tried first, so it wins over a one-word command with the same start. A
    // quoted second token can only be an argument.
    if (tokens.size() > 1 && !tokens[1].quoted)
        command = commands.Find(tokens[0].text + " " + tokens[1].text);
    if (command) {
        first = 2;
    } else {
        command = commands.Find(tokens[0].text);
    }
    if (!command) {
        // A first word that begins two-word commands gets a message listing what may follow it.
        std::vector<std::string> next = commands.Continuations(tokens[0].text);
        if (next.empty()) throw std::invalid_argument("unknown command " + Quote(tokens[0].text));
        std::string known;
        for (const auto& word : next) known += (known.empty() ? "" : ", ") + word;
        if (tokens.size() == 1)
            throw std::invalid_argument(tokens[0].text + " needs one of: " + known);
        throw std::invalid_argument("unknown command " +
                                    Quote(tokens[0].text + " " + tokens[1].text) + " (" +
                                    tokens[0].text + " takes: " + known + ")");
    }

    std::vector<ScenarioToken> rest(tokens.begin() + static_cast<std::ptrdiff_t>(first),
                                    tokens.end());
    bool arityFits = false;
    // Shared by all forms tried, so the message comes from the form that matched furthest.
    MatchFault fault;
    for (const auto& form : command->forms) {
        auto [least, most] = TokenRange(form);
        if (rest.size() < least || rest.size() > most) continue;
        arityFits = true;
        // A new step for each form keeps arguments of a failed form out of the next.
        ScenarioStep step;
        step.command = command->name;
        if (Match(form, 0, rest, 0, step.args, fault)) return step;
    }
    if (!arityFits)
        throw std::invalid_argument("wrong number of arguments for " + command->name + ": " +
                                    std::to_string(rest.size()) + " (usage: " + command->Usage() +
                                    ")");
    throw std::invalid_argument(fault.what + " (usage: " + command->Usage() + ")");
}

}  // namespace

std::vector<ScenarioStep> ParseScenario(std::string_view text, const std::string& file,
                                        const ScenarioCommandTable& commands) {
    std::vector<ScenarioStep> steps;
    std::string faults;
    int lineNumber = 0;
    size_t start = 0;
    // The comparison includes the end of the text, so a last line without a newline is read; after
    // it, start is past the size and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before tokenizing, so lines that give no tokens still keep the numbering right.
        ++lineNumber;
        try {
            std::vector<ScenarioToken> tokens = TokenizeScenarioLine(line);
            if (tokens.empty()) continue;
            ScenarioStep step = ParseLine(tokens, commands);
            step.file = file;
            step.line = lineNumber;
            steps.push_back(std::move(step));
        } catch (const std::invalid_argument& e) {
            if (!faults.empty()) faults += '\n';
            faults += AtLine(file, lineNumber, e.what());
        }
    }
    if (!faults.empty()) throw ScenarioError(faults);
    return steps;
}

std::vector<ScenarioStep> ParseScenarioFile(const std::filesystem::path& path,
                                            const ScenarioCommandTable& commands) {
    // A folder opens as an empty stream on Linux and would pass as a scenario with no step.
    std::error_code ec;
    // With an error code a failed check returns false instead of throwing, and the open below
    // reports the problem.
    if (std::filesystem::is_directory(path, ec))
        throw ScenarioError(path.string() + ": a folder, not a scenario file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScenarioError(path.string() + ": cannot read the scenario");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScenario(text.str(), path.string(), commands);
}

}  // namespace ts
