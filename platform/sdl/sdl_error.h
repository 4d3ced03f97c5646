#pragma once

#include <string>

namespace ts {

// Throws std::runtime_error "what: <SDL's last error>".
[[noreturn]] void ThrowSdlError(const std::string& what);

}  // namespace ts
