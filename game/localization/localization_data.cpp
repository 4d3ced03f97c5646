#include "game/localization/localization_data.h"

#include "engine/core/field_codec.h"

namespace ts {

namespace {

std::string ReadString(const Json& item, const char* member, const std::string& place) {
    auto it = item.find(member);
    if (it == item.end()) throw LoadError(place + ": \"" + member + "\" is missing");
    if (!it->is_string())
        throw LoadError(place + "." + member + ": expected a string, got " + detail::JsonKind(*it));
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
        if (!item.is_object())
            throw LoadError(place + ": expected an object, got " + detail::JsonKind(item));
        data.items.push_back({ReadString(item, "key", place), ReadString(item, "value", place)});
    }
    return data;
}

}  // namespace ts
