/*
 * Turns the parsed JSON of a language table into key and value pairs. A fault in the table as a
 * whole ends the reading with an exception, while a faulty entry only adds a line to `skipped` and
 * the loop goes on. The order of the list is kept, which lets a caller apply the rule for repeated
 * keys.
 */
#include "game/localization/localization_data.h"

#include "engine/core/field_codec.h"

namespace ts {

namespace {

// The member's text, or what is wrong with it in `problem`.
std::string ReadString(const Json& item, const char* member, const std::string& place,
                       std::string& problem) {
    auto it = item.find(member);
    if (it == item.end()) {
        // The empty result is no sign of failure, since "" is also a valid text; callers test
        // `problem`.
        problem = place + ": \"" + member + "\" is missing";
        return "";
    }
    if (!it->is_string()) {
        problem = place + "." + member + ": expected a string, got " + detail::JsonKind(*it);
        return "";
    }
    return it->get<std::string>();
}

}  // namespace

LocalizationData LocalizationData::FromJson(const Json& table) {
    if (!table.is_object())
        throw LoadError("expected an object with \"items\", got " + detail::JsonKind(table));
    auto items = table.find("items");
    if (items == table.end()) throw LoadError("\"items\" is missing");
    if (!items->is_array())
        throw LoadError("items: expected a list, got " + detail::JsonKind(*items));
    LocalizationData data;
    data.items.reserve(items->size());
    for (size_t i = 0; i < items->size(); ++i) {
        const Json& item = (*items)[i];
        std::string place = "items[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            data.skipped.push_back(place + ": expected an object, got " + detail::JsonKind(item));
            continue;
        }
        std::string problem;
        std::string key = ReadString(item, "key", place, problem);
        // The value is read only after a good key, so an entry with both members wrong gives one
        // line, about its key.
        std::string value = problem.empty() ? ReadString(item, "value", place, problem) : "";
        if (problem.empty())
            data.items.push_back({std::move(key), std::move(value)});
        else
            data.skipped.push_back(std::move(problem));
    }
    return data;
}

}  // namespace ts
