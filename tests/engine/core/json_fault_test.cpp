#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ts
