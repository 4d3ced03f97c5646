#pragma once

#include <string_view>
#include <vector>

namespace ts::bake {

// An emoji as scene data names it: hexadecimal code points joined by "-", e.g. "1F9E6" or
// "1F468-200D-1F373". Throws std::invalid_argument saying what is malformed.
std::vector<char32_t> ParseCodePoints(std::string_view text);

}  // namespace ts::bake
