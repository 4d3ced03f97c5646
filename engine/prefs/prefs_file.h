#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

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

// A file that does not follow that format. The message starts with the place:
// "line 3, column 14: ..." for broken JSON, or the section and key ("ints[\"Level\"]: ...").
class PrefsFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

PrefMap DecodePrefs(std::string_view text);

}  // namespace ts
