/*
 * Checks what ParseJson reports for text that is not valid JSON, and that comments in the text are
 * accepted. Failures arrive as a SceneDataError whose message starts with file, line and column; a
 * helper turns that into a string, so a table of broken inputs can be compared with the expected
 * positions.
 */
#include <gtest/gtest.h>

#include "engine/resources/json_file.h"
#include "engine/resources/scene_data_error.h"

namespace ts {
namespace {

// An empty result means the text parsed, so it matches none of the expected positions.
std::string SyntaxError(const std::string& text) {
    try {
        ParseJson(text, "f.json");
    } catch (const SceneDataError& e) {
        return e.what();
    }
    return "";
}

TEST(JsonFileTest, SyntaxErrorsGiveLineAndColumn) {
    struct Case {
        std::string text;
        std::string position;
    } cases[] = {
        {"}", "f.json:1:1: "},
        {"{\n  \"a\": 1,\n  \"b\": }", "f.json:3:8: "},
        {"// a comment\n[1, 2", "f.json:2:6: "},  // at the end of the input
        {"/* several\n   lines */ {\"a\": tru}", "f.json:2:22: "},
        {"[\"ab\ncd\"]", "f.json:1:5: "},  // the line break itself
        // Columns count characters: the letters before the fault take two bytes each.
        {"{\"\u0645\u0631\u062d\u0628\u0627\": }", "f.json:1:11: "},
        {"", "f.json:1:1: "},
    };
    for (const auto& c : cases) {
        std::string message = SyntaxError(c.text);
        EXPECT_TRUE(message.starts_with(c.position)) << c.text << " -> " << message;
        // The JSON library's own exception prefix must not show up in the message.
        EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
    }
    EXPECT_EQ(SyntaxError("{\"a\": }"),
              "f.json:1:7: syntax error while parsing value - unexpected '}'; expected '[', '{', "
              "or a literal");
}

TEST(JsonFileTest, CommentsAreAllowed) {
    Json value = ParseJson("// heading\n{ \"a\": /* inline */ 1 } // trailing", "f.json");
    EXPECT_EQ(value["a"], 1);
}

}  // namespace
}  // namespace ts
