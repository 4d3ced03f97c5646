/*
 * Checks the one log line JsonFileValidator writes for a file, and the message its ValidateJson
 * returns for a text. The first test builds a scene with the script for each kind of path, from
 * none at all to a broken file; the second calls the method directly, with no scene.
 */
#include <string>

#include "engine/log/log.h"
#include "game/localization/json_file_validator.h"
#include "localization_scene.h"

namespace ts {
namespace {

class JsonFileValidatorTest : public LocalizationScene {};

TEST_F(JsonFileValidatorTest, EachCheckWritesExactlyOneLine) {
    ScratchDir dir;
    std::string broken = dir.Write("broken.json", "{\n  \"a\": 1,,\n}").string();
    std::string good = dir.Write("good.json", "[1, 2, 3]").string();
    struct Case {
        const char* what;
        std::string filePath;
        LogLevel level;
        // A missing file is named by the path as given, but a file that was found by its last part
        // only, so these lines do not depend on the scratch directory.
        std::string line;
    };
    const Case cases[] = {
        {"no path", "", LogLevel::Error,
         "File path is empty! Please provide a valid JSON file path."},
        {"no such file", "nowhere/missing.json", LogLevel::Error,
         "❌ File not found: nowhere/missing.json"},
        {"valid, by absolute path", good, LogLevel::Info, "✅ JSON is Valid! File: good.json"},
        {"valid, found in the asset roots", "resources/Languages/Arabic.json", LogLevel::Info,
         "✅ JSON is Valid! File: Arabic.json"},
        {"not valid", broken, LogLevel::Error,
         "❌ JSON is Not Valid! File: broken.json\nError: Line 2, Position 10: syntax error "
         "while parsing object key - unexpected ','; expected string literal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        // Dumping the path as a JSON string adds the quotes and escapes characters such as
        // backslashes, which would otherwise break the scene text.
        Rebuild(R"({"name": "Check", "scripts": [{"type": "JsonFileValidator", "filePath": )" +
                Json(c.filePath).dump() + "}]}");
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, c.level);
        EXPECT_EQ(log.Entries()[0].message, c.line);
    }
}

TEST_F(JsonFileValidatorTest, ValidateJsonIsEmptyForAnyValidValue) {
    JsonFileValidator validator;
    EXPECT_EQ(validator.ValidateJson("\"text\""), "");
    EXPECT_EQ(validator.ValidateJson("{\"a\": [true, null]}"), "");
    // An empty text is an error, not a valid empty value; the empty result is kept for success.
    EXPECT_EQ(validator.ValidateJson(""),
              "Line 1, Position 1: syntax error while parsing value - unexpected end of input; "
              "expected '[', '{', or a literal");
}

}  // namespace
}  // namespace ts
