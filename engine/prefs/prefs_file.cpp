#include "engine/prefs/prefs_file.h"

#include "engine/core/field_codec.h"
#include "engine/core/json_fault.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace ts {

namespace {

using Json = nlohmann::json;

constexpr const char* kInts = "ints";
constexpr const char* kStrings = "strings";

std::string Place(std::string_view section, std::string_view key) {
    return std::string(section) + "[" + Json(std::string(key)).dump() + "]";
}

// "line L, column C" of the byte the parser stopped at, both counted from 1.
std::string PositionOf(std::string_view text, size_t bytesRead) {
    size_t offset = std::min(bytesRead > 0 ? bytesRead - 1 : 0, text.size());
    std::string_view before = text.substr(0, offset);
    size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    size_t lineStart = before.rfind('\n');
    size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

Json Parse(std::string_view text) {
    if (std::optional<size_t> tooDeep = NestingTooDeepAt(text, false))
        throw PrefsFormatError(PositionOf(text, *tooDeep + 1) + ": " + TooDeepReason());
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        JsonFault fault = FaultOf(text, e, false);
        throw PrefsFormatError(PositionOf(text, fault.bytesRead) + ": " + fault.reason);
    }
}

// The value of one entry, or what is wrong with it, place first.
struct Entry {
    std::optional<PrefValue> value;
    std::string problem;
};

// The value as the file has it, cut short: a message names it, it does not hold it.
std::string Shown(const Json& v) {
    constexpr size_t kLongest = 40;
    std::string text = v.dump(-1, ' ', true, Json::error_handler_t::replace);
    return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
}

Entry Bad(const std::string& place, const std::string& what) {
    return {std::nullopt, place + ": " + what};
}

Entry ReadInt(const Json& v, const std::string& place) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Past 64 bits the reader gives a whole number as a double.
    const bool wholeDouble = v.is_number_float() && std::isfinite(v.get<double>()) &&
                             std::trunc(v.get<double>()) == v.get<double>();
    const bool outOfRange = wholeDouble ||
                            (v.is_number_unsigned() && v.get<std::uint64_t>() > kMax) ||
                            (v.is_number_integer() && !v.is_number_unsigned() &&
                             (v.get<std::int64_t>() < kMin || v.get<std::int64_t>() > kMax));
    if (outOfRange) return Bad(place, Shown(v) + " is out of range for an int");
    if (!v.is_number_integer())
        return Bad(place,
                   "expected an integer, got " + detail::JsonKind(v) + " (" + Shown(v) + ")");
    return {v.get<int>(), ""};
}

Entry ReadString(const Json& v, const std::string& place) {
    if (!v.is_string())
        return Bad(place, "expected a string, got " + detail::JsonKind(v) + " (" + Shown(v) + ")");
    return {v.get<std::string>(), ""};
}

}  // namespace

std::string EncodePrefs(const PrefMap& values) {
    Json file = {{kInts, Json::object()}, {kStrings, Json::object()}};
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            file[kInts][key] = *i;
        else
            file[kStrings][key] = std::get<std::string>(value);
    }
    // Bytes that are not UTF-8 cannot be written as JSON; they are saved as U+FFFD.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

DecodedPrefs DecodePrefs(std::string_view text) {
    Json file = Parse(text);
    if (!file.is_object())
        throw PrefsFormatError("top level: expected an object, got " + detail::JsonKind(file));
    DecodedPrefs decoded;
    for (const auto& [section, entries] : file.items()) {
        if (section != kInts && section != kStrings) {
            decoded.dropped.push_back("unknown section " + Json(section).dump());
            continue;
        }
        if (!entries.is_object()) {
            decoded.dropped.push_back(section + ": expected an object, got " +
                                      detail::JsonKind(entries));
            continue;
        }
        for (const auto& [key, v] : entries.items()) {
            std::string place = Place(section, key);
            Entry entry = section == kInts ? ReadInt(v, place) : ReadString(v, place);
            if (!entry.value) decoded.dropped.push_back(std::move(entry.problem));
            // The sections come in name order, so of a key in both the integer is kept.
            else if (!decoded.values.emplace(key, std::move(*entry.value)).second)
                decoded.dropped.push_back(place + ": the key is also in \"" + kInts + "\"");
        }
    }
    return decoded;
}

}  // namespace ts
