#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ts {

// One word of a scenario line: bare ("Socks", "2.5", "+25h") or quoted ("Level Selection").
struct ScenarioToken {
    std::string text;  // quotes removed, escapes resolved
    bool quoted = false;
};

// Splits one line into tokens. Whitespace separates words, `#` outside quotes starts a
// comment, and a quoted string may hold spaces, `#`, `\"` and `\\`. Throws
// std::invalid_argument with the reason when the line cannot be split.
std::vector<ScenarioToken> TokenizeScenarioLine(std::string_view line);

}  // namespace ts
