/*
 * Checks that ParseJsonText accepts comments and any top-level value, and that a syntax error
 * tells a person where to look. The error carries line, position and reason separately, and its
 * what() joins the three.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/localization/json_text.h"

namespace ts {
namespace {

TEST(JsonTextTest, ParsesAnyValueWithComments) {
    EXPECT_EQ(ParseJsonText("// a table\n{\"items\": [] /* none yet */}"),
              Json::parse(R"({"items": []})"));
    EXPECT_EQ(ParseJsonText("[1, 2]"), Json::parse("[1, 2]"));
}

TEST(JsonTextTest, ASyntaxErrorNamesItsLineAndPositionInTheLine) {
    struct Case {
        const char* what;
        const char* text;
        // Both count from 1, and position counts characters, not bytes. In the Arabic case the
        // nine Arabic letters take two bytes each in UTF-8, so a byte count would give 29 instead
        // of 20. Text cut short is reported one past its last character: 12 for 11 characters.
        int line, position;
    };
    const Case cases[] = {
        {"first line", "{\"a\": }", 1, 7},
        // A fault in a longer token is placed at the token's last character.
        {"missing comma: the next key on line 3", "{\n  \"a\": \"x\"\n  \"b\": \"y\"\n}", 3, 5},
        {"a trailing comma", "{\n\"مفتاح\": \"قيمة\",\n}", 3, 1},
        {"same line after Arabic", "{\"مفتاح\": \"قيمة\" \"x\"}", 1, 20},
        {"cut short", "{\"items\": [", 1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            ParseJsonText(c.text);
            // Reached only when no error was thrown, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const JsonSyntaxError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.position(), c.position);
            EXPECT_EQ(std::string(e.what()), "Line " + std::to_string(c.line) + ", Position " +
                                                 std::to_string(c.position) + ": " + e.reason());
            // The JSON library's own exception tag must not reach the reader.
            EXPECT_EQ(e.reason().find("json.exception"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace ts
