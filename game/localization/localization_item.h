#pragma once

#include <string>

namespace ts {

// One entry of a language table.
struct LocalizationItem {
    std::string key;  // compared exactly, case included
    std::string value;
};

}  // namespace ts
