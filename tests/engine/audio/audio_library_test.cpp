/*
 * Checks how clips get into the audio library and how they are found again. Index files are
 * written to a temporary directory and loaded from there, clips are also added directly, and the
 * last test reads a clip field from JSON by looking its name up in the same library. The library
 * is a single shared instance, so whatever one test adds would be visible to the next unless it is
 * cleared.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/audio/audio_library.h"
#include "tests/engine/audio/no_context.h"

namespace ts {
namespace {

// Gives each test an empty library and a directory of its own.
class AudioLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clips may be left over from tests outside this fixture, so clearing in TearDown alone
        // would not be enough.
        AudioLibrary::Instance().Clear();
        // mkdtemp overwrites the six X characters in place, which is why the pattern is a
        // modifiable string and is copied to dir_ only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "ts_audio_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        AudioLibrary::Instance().Clear();
        std::filesystem::remove_all(dir_);
    }
    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the path is returned. A second call in the same test replaces the earlier index.
    std::filesystem::path WriteIndex(const std::string& text) {
        std::filesystem::path path = dir_ / "clips.json";
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path dir_;
};

TEST_F(AudioLibraryTest, IndexKeepsNamesExactlyAsWritten) {
    // The text also shows that an index may hold a comment, and that a duration of 0 is accepted.
    AudioLibrary::Instance().LoadIndex(WriteIndex(R"([
        // names are shown as subtitles, so nothing about them may change
        { "name": "Door Creak", "duration": 1.25, "file": "sfx/door_creak.wav" },
        { "name": "  Two  Spaces ", "duration": 0 },
        { "name": "صوت الباب", "duration": 2 },
        { "name": "Ring 🔔", "duration": 0.5 }
    ])"));

    AudioLibrary& library = AudioLibrary::Instance();
    EXPECT_EQ(library.size(), 4u);
    AudioClipPtr door = library.Find("Door Creak");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->name, "Door Creak");
    EXPECT_DOUBLE_EQ(door->duration, 1.25);
    // A relative file path is resolved against the directory of the index, not the working
    // directory.
    EXPECT_EQ(door->file, dir_ / "sfx/door_creak.wav");
    for (const char* name : {"  Two  Spaces ", "صوت الباب", "Ring 🔔"}) {
        AudioClipPtr clip = library.Find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name, name);
        // Leaving out "file" is allowed and gives an empty path.
        EXPECT_TRUE(clip->file.empty());
    }
    // Lookup is as exact as storage: neither letter case nor spacing is evened out.
    EXPECT_FALSE(library.Find("door creak"));
    EXPECT_FALSE(library.Find("Two Spaces"));
}

TEST_F(AudioLibraryTest, FaultyIndexNamesThePlaceAndAddsNothing) {
    struct Case {
        const char* what;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"missing duration", R"([{"name": "A", "duration": 1}, {"name": "B"}])",
         "clips.json: [1]: \"duration\""},
        {"negative duration", R"([{"name": "A", "duration": -1}])",
         "clips.json: [0]: \"duration\""},
        {"duration as text", R"([{"name": "A", "duration": "1"}])",
         "clips.json: [0]: \"duration\""},
        {"missing name", R"([{"duration": 1}])", "clips.json: [0]: \"name\""},
        {"empty name", R"([{"name": "", "duration": 1}])", "clips.json: [0]: \"name\""},
        {"unknown field", R"([{"name": "A", "duration": 1, "volume": 2}])",
         "clips.json: [0]: unknown field \"volume\""},
        {"file not text", R"([{"name": "A", "duration": 1, "file": 7}])",
         "clips.json: [0]: \"file\""},
        {"entry not an object", R"([3])", "clips.json: [0]: expected an object, got an integer"},
        {"listed twice", R"([{"name": "A", "duration": 1}, {"name": "A", "duration": 2}])",
         "clips.json: [1]: clip \"A\" is listed twice"},
        {"not a list", R"({"name": "A", "duration": 1})", "clips.json: expected a list of clips"},
        {"syntax error", "[\n  {\"name\": \"A\",, \"duration\": 1}\n]", "clips.json:2:16: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioLibrary::Instance().Clear();
        // A clip that is already there shows that a failed load neither adds nor removes anything.
        // In the first case entry 0 is valid, yet the size must stay 1.
        AudioLibrary::Instance().Add({.name = "Already There", .duration = 1});
        std::filesystem::path path = WriteIndex(c.text);
        try {
            AudioLibrary::Instance().LoadIndex(path);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const LoadError& e) {
            // Only a part is compared, because the message may also carry the path of the
            // temporary directory, which differs on each run.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(AudioLibrary::Instance().size(), 1u);
        EXPECT_TRUE(AudioLibrary::Instance().Find("Already There"));
    }
}

TEST_F(AudioLibraryTest, MissingIndexIsReported) {
    try {
        AudioLibrary::Instance().LoadIndex(dir_ / "absent.json");
        ADD_FAILURE() << "loaded";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("absent.json: cannot be read"), std::string::npos)
            << e.what();
    }
}

// Unlike an index that lists a name twice, which is refused, a repeated Add is legal and the later
// clip wins.
TEST_F(AudioLibraryTest, AddingANameAgainReplacesTheClip) {
    AudioLibrary::Instance().Add({.name = "Beep", .duration = 1});
    AudioClipPtr second = AudioLibrary::Instance().Add({.name = "Beep", .duration = 2});
    EXPECT_EQ(AudioLibrary::Instance().size(), 1u);
    // Compares pointers, so Find must return the very clip that Add returned.
    EXPECT_EQ(AudioLibrary::Instance().Find("Beep"), second);
    EXPECT_DOUBLE_EQ(second->duration, 2);
}

TEST_F(AudioLibraryTest, ClipFieldNamesALibraryClipOrNull) {
    AudioClipPtr creak = AudioLibrary::Instance().Add({.name = "Door Creak", .duration = 1});
    struct Case {
        Json value;
        AudioClipPtr clip;
        const char* error;  // null: read succeeds
    };
    const Case cases[] = {
        {"Door Creak", creak, nullptr},
        {nullptr, nullptr, nullptr},
        {"door creak", nullptr, "unknown clip \"door creak\""},
        {"Door Creak ", nullptr, "unknown clip \"Door Creak \""},
        {3, nullptr, "expected clip name or null, got an integer"},
    };
    NoContext ctx;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        // Starting from a clip that is not null proves that reading a JSON null really clears the
        // field.
        AudioClipPtr out = AudioLibrary::Instance().Add({.name = "Left Over", .duration = 1});
        try {
            FieldCodec<AudioClipPtr>::Read(c.value, out, ctx);
            // Reached only if Read did not throw, so a case that expects an error fails here.
            EXPECT_EQ(c.error, nullptr);
            EXPECT_EQ(out, c.clip);
        } catch (const LoadError& e) {
            // Must be fatal: the next line compares with c.error, which cannot be done with a null
            // pointer.
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

}  // namespace
}  // namespace ts
