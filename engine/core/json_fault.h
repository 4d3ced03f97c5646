#pragma once

#include <cstddef>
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

}  // namespace ts
