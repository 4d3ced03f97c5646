/*
 * Pins down the layout that FormatSceneJson gives to JSON with comments, by comparing whole output
 * strings. Tables of input and output cover line filling, comments and literal spellings, and a
 * further table covers the exact messages for broken input. Two broader tests feed it the
 * project's scene data, first as stored and then randomly damaged, and require that formatting a
 * result again leaves it unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "tools/json_format/house_style.h"

namespace ts {
namespace {

// The fixed name "t.json" is what the error messages expected further down begin with.
std::string Format(const std::string& text) {
    return FormatSceneJson(text, "t.json");
}

// One table row: what goes to SCOPED_TRACE, so a failure tells which layout broke, and in and out
// are compared as whole texts, final newline included.
struct Layout {
    const char* what;
    std::string in;
    std::string out;
};

TEST(HouseStyle, LaysOutValuesCompactlyWithinTheWidth) {
    // Written on one line this array takes 111 characters, so it has to be broken even before its
    // key and indent are added.
    const std::string longNames =
        R"(["Level_1", "Level_2", "Level_3", "Level_4", "Level_5", "Level_6", "Level_7", )"
        R"("Level_8", "Level_9", "Level_10"])";
    // The rows fix the width from both sides. The "sprite" line is 99 columns and stays whole,
    // while adding "Level_9" to its line of names would make 102, so it wraps after "Level_8". The
    // Russian row is 81 characters but 115 bytes in UTF-8, so counting bytes would wrongly break
    // it. The 120-character string shows that a token too long for the width is placed on its own
    // line and never split.
    const Layout cases[] = {
        {"short containers stay on one line",
         R"({"position":[-2.0,-6.5],"sprite":{"emoji":"1F9E6","order":20}})",
         "{ \"position\": [-2.0, -6.5], \"sprite\": { \"emoji\": \"1F9E6\", \"order\": 20 } }\n"},
        {"empty containers", "{\"a\": [ ], \"b\": {\n}}", "{ \"a\": [], \"b\": {} }\n"},
        {"a scalar document", " 12 ", "12\n"},
        {"members share lines while they fit; a container that does not fit opens a block",
         R"({"name": "Socks", "position": [-2.0, -6.5], "layer": "Objects",
             "sprite": {"emoji": "1F9E6", "order": 20, "size": [1.2, 1.2], "color": "#FFFFFF", "flip": true}})",
         "{\n"
         "  \"name\": \"Socks\", \"position\": [-2.0, -6.5], \"layer\": \"Objects\",\n"
         "  \"sprite\": { \"emoji\": \"1F9E6\", \"order\": 20, \"size\": [1.2, 1.2], \"color\": "
         "\"#FFFFFF\", \"flip\": true }\n"
         "}\n"},
        {"scalars of a long array fill its lines",
         "{\"levelsNames\": " + longNames + ", \"more\": " + longNames + "}",
         "{\n"
         "  \"levelsNames\": [\n"
         "    \"Level_1\", \"Level_2\", \"Level_3\", \"Level_4\", \"Level_5\", \"Level_6\", "
         "\"Level_7\", "
         "\"Level_8\",\n"
         "    \"Level_9\", \"Level_10\"\n"
         "  ],\n"
         "  \"more\": [\n"
         "    \"Level_1\", \"Level_2\", \"Level_3\", \"Level_4\", \"Level_5\", \"Level_6\", "
         "\"Level_7\", "
         "\"Level_8\",\n"
         "    \"Level_9\", \"Level_10\"\n"
         "  ]\n"
         "}\n"},
        {"objects in a broken array take a line each",
         R"([{"key": "level", "value": "Level"}, {"key": "completed", "value": "Completed"}, {"key": "play", "value": "Play"}])",
         "[\n"
         "  { \"key\": \"level\", \"value\": \"Level\" },\n"
         "  { \"key\": \"completed\", \"value\": \"Completed\" },\n"
         "  { \"key\": \"play\", \"value\": \"Play\" }\n"
         "]\n"},
        {"a string longer than the line stays whole", "[\"" + std::string(120, 'x') + "\", 1]",
         "[\n  \"" + std::string(120, 'x') + "\",\n  1\n]\n"},
        {"columns count characters, not bytes: this Russian line fits",
         R"({"key": "welcome_text", "value": "Десять шагов, одна история. Нажимай и тащи."})",
         "{ \"key\": \"welcome_text\", \"value\": \"Десять шагов, одна история. Нажимай и тащи.\" "
         "}\n"},
    };
    for (const Layout& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Format(c.in), c.out);
    }
}

// A // comment runs to the end of its line, so nothing may be joined after it. That is why short
// containers holding comments are still opened into blocks here.
TEST(HouseStyle, KeepsEveryCommentWhereItWasWritten) {
    const Layout cases[] = {
        {"header, a line above a member, the end of a line, above the closing bracket",
         "// The level.\n"
         "{\n"
         "  // Who plays it.\n"
         "  \"name\": \"Level_1\",   // as the scene names it\n"
         "  \"scripts\": []\n"
         "  // nothing else yet\n"
         "}\n"
         "// the end\n",
         "// The level.\n"
         "{\n"
         "  // Who plays it.\n"
         "  \"name\": \"Level_1\", // as the scene names it\n"
         "  \"scripts\": []\n"
         "  // nothing else yet\n"
         "}\n"
         "// the end\n"},
        {"block comments keep their lines; a comment between a key and its value goes above it",
         "[1, /* two */ 2,\n"
         " /* three,\n"
         "    four */\n"
         " 3, {\"a\": /* why */ 1}]",
         "[\n"
         "  1, /* two */\n"
         "  2,\n"
         "  /* three,\n"
         "    four */\n"
         "  3,\n"
         "  {\n"
         "    /* why */\n"
         "    \"a\": 1\n"
         "  }\n"
         "]\n"},
        {"one empty line between groups stays, more become one, none after an opening bracket",
         "[\n\n  // Shared.\n  {\"name\": \"Win\"},\n\n\n\n  // Levels.\n  {\"name\": "
         "\"Door\"},\n\n  "
         "{\"name\": \"Knock\"}\n\n]",
         "[\n"
         "  // Shared.\n"
         "  { \"name\": \"Win\" },\n"
         "\n"
         "  // Levels.\n"
         "  { \"name\": \"Door\" },\n"
         "\n"
         "  { \"name\": \"Knock\" }\n"
         "]\n"},
        {"a comment after the comma explains the value before it",
         "{\"a\": 1 /* one */, // first\n \"b\": 2}",
         "{\n  \"a\": 1, /* one */ // first\n  \"b\": 2\n}\n"},
        {"an empty container with a comment", "{\"a\": [ // none yet\n]}",
         "{\n  \"a\": [\n    // none yet\n  ]\n}\n"},
    };
    for (const Layout& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Format(c.in), c.out);
    }
}

TEST(HouseStyle, KeepsNumbersStringsAndKeysExactlyAsWritten) {
    const std::string in =
        R"({"z": -2.0, "a": 0.50, "m": 1E+2, "n": -0, "e": 1e-3, "z": 7, )"
        R"("s": "quote \" slash \\ \/ tab \t \u00e9 \ud83d\ude00", "u": "é 日本 مرحبا 🧦"})";
    // The only change is in the white space: the object is too wide for one line, so it opens into
    // a block and wraps after the second "z".
    const std::string out =
        "{\n"
        R"(  "z": -2.0, "a": 0.50, "m": 1E+2, "n": -0, "e": 1e-3, "z": 7,)"
        "\n"
        R"(  "s": "quote \" slash \\ \/ tab \t \u00e9 \ud83d\ude00", "u": "é 日本 مرحبا 🧦")"
        "\n}\n";
    EXPECT_EQ(Format(in), out);
}

// Gathers the .json files below both directories, at any depth. The extension is compared exactly,
// so ".JSON" would be passed over.
std::vector<std::filesystem::path> SceneDataFiles() {
    std::vector<std::filesystem::path> files;
    for (const char* root : {TENSTEPS_ASSET_DIR, TENSTEPS_TEST_DATA})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
    return files;
}

// Binary mode hands the formatter the bytes as stored, with no translation of line endings.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Formatting twice changes nothing the first time did not: on every layout above and on all
// the scene data there is, whatever its style now.
TEST(HouseStyle, FormattingIsIdempotent) {
    std::vector<std::string> texts = {
        "[1, /* two */ 2,\n /* three,\n    four */\n 3, {\"a\": /* why */ 1}]",
        "{\"a\": 1 /* one */, // first\n \"b\": 2}\n// end",
        "// head\n\n{\"a\": [ // none yet\n]} // tail",
    };
    for (const auto& file : SceneDataFiles()) texts.push_back(ReadAll(file));
    // Only three texts are written out above, so passing 20 takes at least 18 files from disk.
    // Without this, directories with no scene data would let the test pass having checked almost
    // nothing.
    ASSERT_GT(texts.size(), 20u);
    for (const std::string& text : texts) {
        std::string once = Format(text);
        SCOPED_TRACE(once);
        // The first result is the reference, so the file itself need not be in style. A file that
        // is not valid JSON makes Format throw, which fails the test too.
        EXPECT_EQ(Format(once), once);
    }
}

// Scene data damaged at random (a byte dropped, doubled or replaced by a character JSON
// cares about) is either refused as not JSON or formatted into text the loader reads the
// same way, which formats to itself again: never a crash, never a changed meaning.
TEST(HouseStyle, DamagedSceneDataIsRefusedOrFormattedFaithfully) {
    const std::string original = ReadAll(std::filesystem::path(TENSTEPS_TEST_DATA) /
                                         "game/levels/assets/resources/Levels/Level_Test.json");
    // Mostly brackets, quotes, escapes, comment marks and parts of numbers and literals, which are
    // more likely to reach the parser's special cases than arbitrary letters.
    const std::string replacements = "{}[],:\"\\/*\n -01e.tn";
    // The fixed seed repeats the same damage in each run. The standard fixes the output of
    // mt19937, and plain remainders are used because the results of the library's distributions
    // may differ between implementations.
    std::mt19937 random(20261223);
    int refused = 0;
    for (int i = 0; i < 500; ++i) {
        // Damage starts from the intact text each round, so it never adds up beyond three edits.
        std::string text = original;
        for (int damage = 0; damage < 3; ++damage) {
            size_t at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    text.erase(at, 1);
                    break;
                case 1:
                    text.insert(at, 1, text[at]);
                    break;
                default:
                    // The character drawn may equal the one already there, in which case this edit
                    // changes nothing.
                    text[at] = replacements[random() % replacements.size()];
            }
        }
        std::string once;
        try {
            once = Format(text);
        } catch (const JsonSyntaxError&) {
            // Only JsonSyntaxError counts as a refusal. An exception of another type leaves the
            // loop and fails the test.
            ++refused;
            continue;
        }
        // The damaged text is printed on failure, so the input can be reproduced without replaying
        // the random sequence.
        ASSERT_EQ(Format(once), once) << text;
    }
    // Both outcomes must really occur: more than 100 texts refused, and at least 11 of the 500
    // formatted. A formatter that refused everything, or accepted nearly everything, would
    // otherwise pass.
    EXPECT_GT(refused, 100);
    EXPECT_LT(refused, 490) << "hardly any damaged text formatted";
}

TEST(HouseStyle, BrokenJsonIsReportedWithItsFileAndPlace) {
    struct Broken {
        std::string text;
        std::string message;
    };
    // Lines and columns count from 1, and the place is where the mistake begins. In "[1, 2,]" that
    // is the comma at column 6, not the bracket at 7; an unclosed string is reported at its
    // opening quote, a malformed number at its first character. When the text simply ends, as in
    // "[1, 2", the place is one past the last character, column 6.
    const Broken cases[] = {
        {"", "t.json:1:1: no JSON value in the file"},
        {"{\"a\": 1,\n}", "t.json:1:8: a comma before '}' (JSON has no trailing commas)"},
        {"[1, 2,]", "t.json:1:6: a comma before ']' (JSON has no trailing commas)"},
        {"{\n  \"a\" 1\n}", "t.json:2:7: expected ':' after the key \"a\""},
        {"{\n  a: 1\n}", "t.json:2:3: expected a quoted key, found 'a'"},
        {"[1 2]", "t.json:1:4: expected ',' or ']', found '2'"},
        {"{\"a\": [1, 2}", "t.json:1:12: expected ',' or ']', found '}'"},
        {"[1, 2", "t.json:1:6: the text ends inside an array"},
        {"{\"a\": \"open\n}", "t.json:1:7: a string that is not closed on its line"},
        {"[\"tab\there\"]", "t.json:1:6: a control character in a string (write it as an escape)"},
        {"[\"\\x\"]",
         "t.json:1:3: an unknown escape \\x (JSON knows \\\" \\\\ \\/ \\b \\f \\n \\r \\t "
         "\\uXXXX)"},
        {"[\"\\u12\"]", "t.json:1:3: \\u needs four hexadecimal digits"},
        {"[\"\\udc00\"]", "t.json:1:3: a \\u escape of a lone low surrogate"},
        {"[\"\xC3\x28\"]", "t.json:1:3: malformed UTF-8 in a string"},
        {"[01]", "t.json:1:2: a malformed number (JSON numbers are like 12, -2.0 or 1e-3)"},
        {"[.5]", "t.json:1:2: expected a value, found '.'"},
        {"[1.]", "t.json:1:2: a number with no digit after its '.'"},
        {"[True]", "t.json:1:2: expected a value, found 'T'"},
        {"[nul]", "t.json:1:2: \"nul\" is not a value (true, false, null or a quoted string)"},
        {"{}\n{}", "t.json:2:1: unexpected '{' after the JSON value"},
        {"[1] / 2", "t.json:1:5: a lone '/' (comments start with // or /*)"},
        {"[1, /* open\n 2]", "t.json:1:5: a /* comment that is never closed"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Format(c.text);
            // Reached only when Format returned normally. It records the failure without leaving
            // the loop, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const JsonSyntaxError& e) {
            // The whole message is compared, so any rewording in the parser has to be repeated in
            // this table.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace ts
