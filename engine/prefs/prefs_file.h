#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ts {

using PrefValue = std::variant<int, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// The prefs file is one JSON object with two sections, integers and strings, keys sorted:
//
//   {
//     "ints": { "Level": 3, "sounds": 0 },
//     "strings": { "Language": "Arabic" }
//   }
//
// Either section may be missing. Nothing else is allowed: no other section, integers only in
// 32-bit range, no key in both sections.
std::string EncodePrefs(const PrefMap& values);

// A file that cannot be read as a whole: broken JSON ("line 3, column 14: ...") or a top
// level that is not an object.
class PrefsFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What a readable file holds. An entry or a section that breaks the format is left out of
// `values`, so that one bad value costs that value only, and named in `dropped` with what was
// wrong, place first: "ints[\"Hints\"]: expected an integer, got a number (7.5)".
struct DecodedPrefs {
    PrefMap values;
    std::vector<std::string> dropped;
};

DecodedPrefs DecodePrefs(std::string_view text);

}  // namespace ts
