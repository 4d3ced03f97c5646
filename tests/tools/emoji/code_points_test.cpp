/*
 * Runs ParseCodePoints over tables of hyphen-separated hex that must parse, and of malformed text
 * that must throw std::invalid_argument with a fitting reason.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/emoji_bake/code_points.h"

namespace ts::bake {
namespace {

TEST(CodePoints, ReadsHexSequences) {
    struct Case {
        const char* text;
        std::vector<char32_t> points;
    };
    const Case cases[] = {
        {"1F9E6", {0x1F9E6}},
        {"1f9e6", {0x1F9E6}},
        {"1F468-200D-1F373", {0x1F468, 0x200D, 0x1F373}},
        {"2764-FE0F", {0x2764, 0xFE0F}},
        {"23", {0x23}},
        {"10FFFF", {0x10FFFF}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseCodePoints(c.text), c.points) << c.text;
}

TEST(CodePoints, RejectsMalformedText) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // A hyphen at the start, at the end or doubled leaves an empty part. 0001F9E6 fails for its
    // eight digits, though its value is in range; 110000 is one past the highest code point, and
    // D83E is a surrogate.
    const Case cases[] = {
        {"", "empty code point"},
        {"1F9E6-", "empty code point"},
        {"-1F9E6", "empty code point"},
        {"1F468--1F373", "empty code point"},
        {"U+1F9E6", "\"U+1F9E6\" is not hexadecimal"},
        {"1F9E6 ", "is not hexadecimal"},
        {"socks", "is not hexadecimal"},
        {"1F468_200D", "is not hexadecimal"},
        {"0001F9E6", "is too long"},
        {"110000", "is not a Unicode scalar value"},
        {"D83E", "is not a Unicode scalar value"},
    };
    for (const auto& c : cases) {
        try {
            ParseCodePoints(c.text);
            // ADD_FAILURE does not return as FAIL would, so the remaining cases still run.
            ADD_FAILURE() << "accepted \"" << c.text << "\"";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
                << c.text << " gave: " << e.what();
        }
    }
}

}  // namespace
}  // namespace ts::bake
