#pragma once

#include <string>
#include <string_view>

namespace ts {

// `bytes` as a C string literal body, printable ASCII kept and everything else escaped
// (\n, \t, \", \\, \xHH), so a failing mutant can be pasted back into a test.
std::string Escaped(std::string_view bytes);

}  // namespace ts
