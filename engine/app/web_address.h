#pragma once

#include <string_view>

namespace ts {

// True for an address the game may hand to the system's opener: "http://" or "https://"
// (scheme in any case) followed by a host, with no spaces or control characters anywhere.
bool IsWebAddress(std::string_view address);

}  // namespace ts
