#pragma once

#include <vector>

#include "engine/core/type_info.h"
#include "game/localization/localization_item.h"

namespace ts {

// A language table as its file holds it: { "items": [ { "key": ..., "value": ... }, ... ] }.
// Other members are ignored; a key may occur twice, and the later entry then wins.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    // Throws LoadError naming the place: `items[3].value: expected a string, got a number`.
    static LocalizationData FromJson(const Json& table);
};

}  // namespace ts
