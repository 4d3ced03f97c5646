#include "engine/prefs/prefs_file.h"

#include "engine/core/field_codec.h"
#include "engine/core/json_fault.h"

#include <algorithm>
#include <limits>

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
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        JsonFault fault = FaultOf(text, e, false);
        throw PrefsFormatError(PositionOf(text, fault.bytesRead) + ": " + fault.reason);
    }
}

int ReadInt(const Json& v, const std::string& place) {
    if (!v.is_number_integer())
        throw PrefsFormatError(place + ": expected an integer, got " + detail::JsonKind(v));
    if (v.is_number_unsigned() ? v.get<std::uint64_t>() > std::numeric_limits<int>::max()
                               : v.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                     v.get<std::int64_t>() > std::numeric_limits<int>::max())
        throw PrefsFormatError(place + ": " + v.dump() + " does not fit in an int");
    return v.get<int>();
}

std::string ReadString(const Json& v, const std::string& place) {
    if (!v.is_string())
        throw PrefsFormatError(place + ": expected a string, got " + detail::JsonKind(v));
    return v.get<std::string>();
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

PrefMap DecodePrefs(std::string_view text) {
    Json file = Parse(text);
    if (!file.is_object())
        throw PrefsFormatError("top level: expected an object, got " + detail::JsonKind(file));
    PrefMap values;
    for (const auto& [section, entries] : file.items()) {
        if (section != kInts && section != kStrings)
            throw PrefsFormatError("unknown section \"" + section + "\"");
        if (!entries.is_object())
            throw PrefsFormatError(section + ": expected an object, got " +
                                   detail::JsonKind(entries));
        for (const auto& [key, v] : entries.items()) {
            std::string place = Place(section, key);
            PrefValue value;
            if (section == kInts)
                value = ReadInt(v, place);
            else
                value = ReadString(v, place);
            if (!values.emplace(key, std::move(value)).second)
                throw PrefsFormatError(place + ": the key is in both sections");
        }
    }
    return values;
}

}  // namespace ts
