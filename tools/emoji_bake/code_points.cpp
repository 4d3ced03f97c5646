/*
 * Splits the text at hyphens and converts each part to one checked code point. The first malformed
 * part throws, so a caller never gets a partial list.
 */
#include "tools/emoji_bake/code_points.h"

#include <stdexcept>
#include <string>

namespace ts::bake {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char32_t ParseOne(std::string_view part) {
    if (part.empty()) throw std::invalid_argument("empty code point");
    char32_t value = 0;
    for (char c : part) {
        const int d = HexDigit(c);
        if (d < 0) {
            throw std::invalid_argument("code point \"" + std::string(part) +
                                        "\" is not hexadecimal");
        }
        // Long input wraps around here, which is well defined for an unsigned type; the length
        // check below rejects it before the value is used.
        value = value * 16 + static_cast<char32_t>(d);
    }
    // Checked after the digits, so that "U+1F9E6" is reported as not hexadecimal.
    if (part.size() > 6) {
        throw std::invalid_argument("code point \"" + std::string(part) + "\" is too long");
    }
    // Surrogates, D800 to DFFF, are halves of UTF-16 pairs and not characters.
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        throw std::invalid_argument("code point \"" + std::string(part) +
                                    "\" is not a Unicode scalar value");
    }
    return value;
}

}  // namespace

std::vector<char32_t> ParseCodePoints(std::string_view text) {
    std::vector<char32_t> points;
    std::size_t start = 0;
    while (true) {
        const std::size_t dash = text.find('-', start);
        // For the last part dash is npos, and substr cuts the oversized length at the end of the
        // text. A trailing hyphen leaves an empty part, which ParseOne refuses.
        points.push_back(ParseOne(text.substr(start, dash - start)));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    return points;
}

}  // namespace ts::bake
