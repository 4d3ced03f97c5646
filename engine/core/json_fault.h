#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/type_info.h"

namespace ts {

// Where and why the JSON parser gave up on a text, for messages that name the place. A
// syntax error carries its byte; a number too large for a double is reported without one
// (as an out-of-range error), so the text is parsed once more to find where it stands.
struct JsonFault {
    std::size_t bytesRead = 0;  // as the parser counts them: the offending byte included
    std::string reason;         // the parser's own words, without its tag and place
};

// `error` is what Json::parse(text, nullptr, true, ignoreComments) threw.
JsonFault FaultOf(std::string_view text, const Json::exception& error, bool ignoreComments);

// Code that walks a JSON value (copying, printing, building scene objects from it) calls
// itself once per level, so a text nested deep enough would run it out of stack. No file of
// the game comes near this; a text past it is refused before it is parsed.
inline constexpr int kDeepestJsonNesting = 200;

// Where the first bracket that opens a level past kDeepestJsonNesting stands in `text`
// (brackets in strings and, with `ignoreComments`, in comments do not count); nothing when
// the text stays within.
std::optional<std::size_t> NestingTooDeepAt(std::string_view text, bool ignoreComments);

// The words of the error for such a text.
std::string TooDeepReason();

}  // namespace ts
