#pragma once

#include <string>
#include <vector>

#include "engine/core/type_info.h"
#include "game/localization/localization_item.h"

namespace ts {

// A language table as its file holds it: { "items": [ { "key": ..., "value": ... }, ... ] }.
// Other members are ignored; a key may occur twice, and the later entry then wins.
struct LocalizationData {
    std::vector<LocalizationItem> items;
    // The entries left out of `items` because they break that shape, each with its place:
    // `items[3].value: expected a string, got a number`. One bad entry costs only its key.
    std::vector<std::string> skipped;

    // Throws LoadError naming the place when the table as a whole has not that shape.
    static LocalizationData FromJson(const Json& table);
};

}  // namespace ts
