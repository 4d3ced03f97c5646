#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/json_fault.h"

namespace ts {
namespace {

// Every fault is placed at the byte the parser stopped at, whichever way it reported it.
TEST(JsonFault, PlacesSyntaxErrorsAndOverflowingNumbersAtTheirByte) {
    struct Case {
        std::string text;
        bool comments;
        std::size_t bytesRead;   // counted as the parser counts: the offending byte included
        const char* reasonPart;  // a piece of the reason, which keeps the parser's words
    };
    const Case cases[] = {
        {R"({"a": 1,})", false, 9, "syntax error"},
        {R"({"a": tru})", false, 10, "invalid literal"},
        {"{\"a\": 1e999999}", false, 14, "number overflow parsing '1e999999'"},
        {"{\"a\":\n  [-1E+400]}", false, 16, "number overflow"},
        {"// the file\n{\"a\": 2e400}", true, 23, "number overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Json parsed = Json::parse(c.text, nullptr, true, c.comments);
            FAIL() << "parsed as " << parsed.dump();
        } catch (const Json::exception& e) {
            JsonFault fault = FaultOf(c.text, e, c.comments);
            EXPECT_EQ(fault.bytesRead, c.bytesRead);
            EXPECT_NE(fault.reason.find(c.reasonPart), std::string::npos) << fault.reason;
            EXPECT_EQ(fault.reason.find("[json.exception"), std::string::npos) << fault.reason;
        }
    }
}

// Only brackets that open a level count: not those in strings (escaped quotes included)
// or, where comments are allowed, in comments.
TEST(JsonFault, FindsTheBracketThatNestsTooDeep) {
    const std::string deepest(kDeepestJsonNesting, '[');
    struct Case {
        const char* what;
        std::string text;
        bool comments;
        std::optional<std::size_t> at;
    };
    const Case cases[] = {
        {"at the limit", deepest, false, std::nullopt},
        {"one past it", deepest + "[", false, deepest.size()},
        {"closed levels do not add up", "[[]]" + deepest + "]", false, std::nullopt},
        {"in a string", deepest + R"("[\"[")", false, std::nullopt},
        {"after a string", deepest + R"("\\"[)", false, deepest.size() + 4},
        {"in a line comment", deepest + "// [\n", true, std::nullopt},
        {"in a block comment", deepest + "/* [ */", true, std::nullopt},
        {"a comment where comments are not allowed", deepest + "/*[", false, deepest.size() + 2},
        {"past a comment", deepest + "/* */{", true, deepest.size() + 5},
    };
    for (const Case& c : cases) EXPECT_EQ(NestingTooDeepAt(c.text, c.comments), c.at) << c.what;
}

}  // namespace
}  // namespace ts
