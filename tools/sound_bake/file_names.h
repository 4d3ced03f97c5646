#pragma once

#include <string>
#include <string_view>

namespace ts::bake {

// A portable file name for a clip: the ASCII letters and digits of its name, lower case, with
// every other run of characters as one "_", then "-" and a hash of the exact name. The hash
// keeps "Pick up" and "pick-up", or two Arabic names, apart; the readable part is for people.
std::string SafeFileName(std::string_view clipName, std::string_view extension);

}  // namespace ts::bake
