/*
 * Checks how the list of sound clips is parsed into ClipSource entries. One test reads a list with
 * all three kinds of clip and looks at the values filled in for keys left out. Another feeds in
 * faulty lists and looks for the message that names the entry, and the last parses the list
 * shipped with the game.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/sound_bake/clip_list.h"

namespace ts::bake {
namespace {

// The list contains both comment styles, which strict JSON does not allow, so the parser has to be
// told to skip them.
TEST(ClipList, ReadsEveryKindWithItsDefaults) {
    const auto clips = ParseClipList(R"([
        // effects
        {"name": "Pick", "preset": "pickup"},
        {"name": "Door 3", "preset": "door", "variant": 3},
        /* spoken */
        {"name": "Intro Level 1", "voice": "Tie everything together!"},
        {"name": "أهلا، يا صديقي!", "voice": "Hi!", "speaker": "en-us+f3", "pitch": 70, "speed": 140},
        {"name": "Music", "music": "main"}
    ])",
                                     "clips.json");
    ASSERT_EQ(clips.size(), 5u);
    EXPECT_EQ(clips[0].kind, ClipSource::Kind::Effect);
    EXPECT_EQ(clips[0].preset, "pickup");
    // "Pick" gives no variant and gets 0. In the same way the first voice clip below, which has
    // only its text, gets speaker "en-us" and pitch 50.
    EXPECT_EQ(clips[0].variant, 0);
    EXPECT_EQ(clips[1].variant, 3);
    EXPECT_EQ(clips[2].kind, ClipSource::Kind::Voice);
    EXPECT_EQ(clips[2].voice.text, "Tie everything together!");
    EXPECT_EQ(clips[2].voice.speaker, "en-us");
    EXPECT_EQ(clips[2].voice.pitch, 50);
    EXPECT_EQ(clips[3].name, "أهلا، يا صديقي!");
    EXPECT_EQ(clips[3].voice.speaker, "en-us+f3");
    EXPECT_EQ(clips[3].voice.pitch, 70);
    EXPECT_EQ(clips[3].voice.speed, 140);
    EXPECT_EQ(clips[4].kind, ClipSource::Kind::Music);
    EXPECT_EQ(clips[4].music, "main");
}

// An entry is named by its position counted from 1, plus its name in quotes once that is known.
// With a missing, empty or non-string name only the number can be given.
TEST(ClipList, RejectsBadEntriesNamingThem) {
    struct Case {
        const char* list;
        const char* message;
    };
    // Some rows hold the whole message and others just a part of it. The syntax error row stops at
    // the library's own prefix, so the library's wording after it can change freely.
    const Case cases[] = {
        {R"({"name": "x"})", "clips.json: must be a list of clips"},
        {R"([{"name": "Pick", "preset": "pikup"}])",
         "clips.json: entry 1 \"Pick\": unknown preset \"pikup\""},
        {R"([{"name": "A", "preset": "tap"}, {"name": "Song", "music": "jazz"}])",
         "clips.json: entry 2 \"Song\": unknown music \"jazz\""},
        {R"([{"preset": "tap"}])", "clips.json: entry 1: has no name"},
        {R"([{"name": "", "preset": "tap"}])", "clips.json: entry 1: name is empty"},
        {R"([{"name": 7, "preset": "tap"}])", "entry 1: name must be a string"},
        {R"([{"name": "A"}])", "entry 1 \"A\": needs exactly one of preset, voice or music"},
        {R"([{"name": "A", "preset": "tap", "voice": "hi"}])", "needs exactly one of"},
        {R"([{"name": "A", "preset": "tap", "volume": 1}])", "unknown key \"volume\""},
        {R"([{"name": "A", "preset": "tap", "variant": -1}])", "variant must be from 0 to 1000"},
        {R"([{"name": "A", "preset": "tap", "variant": 1.5}])", "variant must be an integer"},
        {R"([{"name": "A", "preset": "tap", "pitch": 20}])",
         "\"pitch\" does not apply to a preset"},
        {R"([{"name": "A", "voice": ""}])", "voice text is empty"},
        {R"([{"name": "A", "voice": "hi", "pitch": 100}])", "pitch must be from 0 to 99"},
        {R"([{"name": "A", "voice": "hi", "variant": 2}])",
         "\"variant\" does not apply to a voice"},
        {R"([{"name": "A", "music": "main", "speaker": "en"}])",
         "\"speaker\" does not apply to a music"},
        {R"([{"name": "A", "preset": "tap"}, {"name": "A", "preset": "pop"}])",
         "entry 2 \"A\": name used twice"},
        {R"([{"name": "A", "preset": "tap"},])", "clips.json: [json.exception.parse_error"},
        {R"(["tap"])", "entry 1: must be an object"},
    };
    for (const auto& c : cases) {
        try {
            ParseClipList(c.list, "clips.json");
            ADD_FAILURE() << "accepted " << c.list;
        } catch (const std::runtime_error& e) {
            // A substring search, to suit the partial messages. The JSON library's exceptions
            // derive from std::exception and not from std::runtime_error, so a syntax error gets
            // to this handler only because ParseClipList turns it into one.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.list << "\n  gave: " << e.what();
        }
    }
}

TEST(ClipList, TheGameListIsValid) {
    const std::string path = std::string(TENSTEPS_ASSET_DIR) + "/audio/clips.json";
    std::ifstream in(path);
    // Stops here if the file cannot be opened; otherwise an empty text would be parsed and the
    // failure would look like a syntax error.
    ASSERT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    // This parses without rendering anything, so a misspelt preset or a repeated name in the
    // game's list shows up without a bake.
    EXPECT_NO_THROW(ParseClipList(text.str(), path));
}

}  // namespace
}  // namespace ts::bake
