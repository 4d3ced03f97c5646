/*
 * Feeds small JSON trees to ScanEmoji and checks the uses it returns. The scan reads the .json
 * files below each root and gives one entry for each distinct text, with the file and the path of
 * named objects around it. A value under an "emoji" key is marked as named and must parse as code
 * points, or the scan throws; other strings become candidates if they happen to parse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "tests/support/temp_dir.h"
#include "tools/emoji_bake/emoji_scan.h"

namespace ts::bake {
namespace {

// Turns the exception into text that a test can search. A scan that succeeds gives "no error",
// which matches none of the expected messages.
std::string ScanError(const std::filesystem::path& root) {
    try {
        ScanEmoji({root});
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(EmojiScan, FindsNamesAnywhereInCommentedJson) {
    TempDir dir;
    dir.Write("scenes/GamePlay.json", R"({
        // the room
        "objects": [
            { "name": "Socks", "sprite": { "emoji": "1F9E6", "order": 20 } },
            { "name": "Chef", /* nested deep */ "children": [
                { "children": [ { "sprite": { "emoji": "1F468-200D-1F373" } } ] } ] },
            { "name": "Burst", "particles": { "sprite": { "emoji": "2728" } } }
        ]
    })");
    dir.Write("resources/Levels/Level_1.json",
              R"({ "name": "Level_1", "sprite": { "emoji": "1F9E6" }, "emojiCount": 3 })");
    // If this file were read, its value would make the scan throw.
    dir.Write("resources/notes.txt", R"({ "emoji": "not json, not scanned" })");

    const auto uses = ScanEmoji({dir.path()});
    std::vector<std::string> named;
    for (const auto& u : uses) {
        if (u.named) named.push_back(u.name);
    }
    // Sorted as text and without repeats, though 1F9E6 stands in two files.
    EXPECT_EQ(named, (std::vector<std::string>{"1F468-200D-1F373", "1F9E6", "2728"}));
    EXPECT_EQ(uses[0].codePoints, (std::vector<char32_t>{0x1F468, 0x200D, 0x1F373}));
    // Files are visited in path order, so "resources/…" names the socks first.
    const auto socks =
        std::find_if(uses.begin(), uses.end(), [](auto& u) { return u.name == "1F9E6"; });
    EXPECT_EQ(socks->file, dir.path() / "resources/Levels/Level_1.json");
    EXPECT_EQ(socks->object, "Level_1");
}

// An object without a name adds nothing to the path, so the socks belong to Level_1 itself. A
// script's "type" is not a name either, or 1F600 would give Level_1/Level_1.
TEST(EmojiScan, EachUseKnowsTheNamedObjectsAroundIt) {
    TempDir dir;
    dir.Write("Level_1.json", R"({ "name": "Level_1", "children": [
        { "name": "Cabinet", "children": [
            { "name": "Towel", "sprite": { "emoji": "1F9FB" } } ] },
        { "sprite": { "emoji": "1F9E6" } } ],
        "scripts": [ { "type": "Level_1", "face": "1F600" } ] })");
    dir.Write("loose.json", R"({ "sprite": { "emoji": "2728" } })");
    std::map<std::string, std::string> objectOf;
    for (const auto& u : ScanEmoji({dir.path()})) objectOf[u.name] = u.object;
    EXPECT_EQ(objectOf["1F9FB"], "Level_1/Cabinet/Towel");
    EXPECT_EQ(objectOf["1F9E6"], "Level_1");
    EXPECT_EQ(objectOf["1F600"], "Level_1");
    EXPECT_EQ(objectOf["2728"], "");
}

TEST(EmojiScan, OtherStringsThatReadAsCodePointsAreCandidates) {
    TempDir dir;
    // A sprite field given as a bare code, next to texts that merely look like hex.
    const auto first = dir.Write("a.json", R"({ "scripts": [ { "type": "Level_5",
        "happyFace": "1F600", "faces": ["1F622", "Face"], "label": "Bad", "count": "10",
        "sadFace": "2639-FE0F", "note": "not-a-code" } ] })");
    // A name that is both a candidate and an "emoji" value is held to the stricter rule.
    const auto second = dir.Write("b.json", R"({ "sprite": { "emoji": "1F600" } })");

    // Holds pointers into `uses`, which must stay unchanged while the map is read.
    std::map<std::string, const EmojiUse*> byName;
    const auto uses = ScanEmoji({dir.path()});
    for (const auto& u : uses) byName[u.name] = &u;
    // "Face" counts as U+FACE and "Bad" as U+0BAD: the scan does not ask whether a font draws
    // them.
    for (const char* name : {"1F622", "Face", "Bad", "10", "2639-FE0F"}) {
        ASSERT_TRUE(byName.contains(name)) << name;
        EXPECT_FALSE(byName[name]->named) << name;
    }
    EXPECT_FALSE(byName.contains("not-a-code"));
    ASSERT_TRUE(byName.contains("1F600"));
    EXPECT_TRUE(byName["1F600"]->named);
    // The named use in b.json wins over the candidate in a.json, although a.json is visited first.
    EXPECT_EQ(byName["1F600"]->file, second);
    EXPECT_EQ(byName["1F622"]->file, first);
}

TEST(EmojiScan, ReportsTheFileAndTheBadValue) {
    struct Case {
        const char* json;
        const char* message;
    };
    // 129510 is 1F9E6 in decimal, yet a number is refused, not converted. The last text lacks its
    // closing brace.
    const Case cases[] = {
        {R"({"sprite": {"emoji": "1F9E6-XYZ"}})",
         "bad.json: emoji \"1F9E6-XYZ\": code point \"XYZ\" is not hexadecimal"},
        {R"({"sprite": {"emoji": 129510}})", "bad.json: emoji 129510: must be a string"},
        {R"([{"emoji": "110000"}])", "bad.json: emoji \"110000\": code point \"110000\" is not a"},
        {R"({"sprite": {"emoji": "1F9E6"})", "bad.json: [json.exception.parse_error"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.Write("scenes/bad.json", c.json);
        const std::string error = ScanError(dir.path());
        EXPECT_NE(error.find(c.message), std::string::npos) << c.json << "\n  gave: " << error;
        // Checked apart from the message, because the temporary folder differs from run to run.
        EXPECT_NE(error.find((dir.path() / "scenes").string()), std::string::npos) << error;
    }
}

// A missing root throws, so a mistyped path cannot pass for a tree without emoji.
TEST(EmojiScan, AMissingRootIsAnError) {
    TempDir dir;
    EXPECT_NE(ScanError(dir.path() / "nowhere").find("not a folder"), std::string::npos);
}

}  // namespace
}  // namespace ts::bake
