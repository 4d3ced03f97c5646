/*
 * Runs PrefsStore against real files. A typical test saves through one store or plants raw text on
 * disk, then builds another store on the same directory to see what the next run of the game would
 * read. Constructing a store is enough to read the file and to move a damaged one aside, so the
 * point at which a test builds each store is part of what it checks. The captured log is the
 * second witness: a normal load must leave it empty, and a problem must be named there.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/prefs_store.h"
#include "tests/support/temp_dir.h"

namespace ts {
namespace {

// GoogleTest builds a new fixture for each test, so directory and log start fresh per test but are
// shared by the loop cases inside one test.
class PrefsStoreTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return dir / PrefsStore::kFileName; }
    // Matches by prefix only, because the rest of the name is chosen by the store. Directory order
    // is unspecified, so callers use the count, or the element when there is exactly one.
    std::vector<std::filesystem::path> AsideFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with("prefs.json.damaged-"))
                found.push_back(entry.path());
        return found;
    }

    TempDir dir;
    LogCapture log;
};

TEST_F(PrefsStoreTest, SavedValuesComeBackInTheNextRun) {
    {
        // The inner scope ends this store before the second one opens, so the values read below
        // can only have come through the file.
        PrefsStore store(dir.path());
        store.SetInt("Level", 3);
        // The two ends of the int range must survive exactly. A path through float, for example,
        // would turn 2147483647 into 2147483648.
        store.SetInt("Lowest", INT_MIN);
        store.SetInt("Highest", INT_MAX);
        store.SetInt("Level 12 Done", 1);
        store.SetString("Language", "Arabic");
        // Quotes, newline and tab need escaping in JSON, and the Arabic text is multi-byte, so
        // this catches a writer and reader that disagree on either.
        store.SetString("Greeting", "مرحبا \"quoted\"\n\ttabbed");
        store.SetString("Empty", "");
        store.SetString("ADFree24_Time", "2025-01-01 12:00:00");
        ASSERT_TRUE(store.Save());
    }
    PrefsStore store(dir.path());
    EXPECT_EQ(store.GetInt("Level", 0), 3);
    EXPECT_EQ(store.GetInt("Lowest", 0), INT_MIN);
    EXPECT_EQ(store.GetInt("Highest", 0), INT_MAX);
    EXPECT_EQ(store.GetInt("Level 12 Done", 0), 1);
    EXPECT_EQ(store.GetString("Language", ""), "Arabic");
    EXPECT_EQ(store.GetString("Greeting", ""), "مرحبا \"quoted\"\n\ttabbed");
    // A stored empty string is a value, not a missing key: if the two were confused, the next line
    // would get "default".
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("Empty", "default"), "");
    EXPECT_EQ(store.GetString("ADFree24_Time", ""), "2025-01-01 12:00:00");
    // Covers both stores. The first one found no file at all, and that is a normal first run, not
    // something to log.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PrefsStoreTest, MissingOrOtherKindOfKeyReadsAsTheDefault) {
    PrefsStore store(dir.path());
    store.SetInt("Level", 4);
    store.SetString("Language", "French");
    EXPECT_EQ(store.GetInt("Stage", 7), 7);
    EXPECT_EQ(store.GetString("Name", "none"), "none");
    // Kinds are not converted into each other: the integer 4 read as a string gives the caller's
    // default "x", not "4".
    EXPECT_EQ(store.GetInt("Language", -1), -1);
    EXPECT_EQ(store.GetString("Level", "x"), "x");
    EXPECT_FALSE(store.HasKey("Stage"));

    // A key holds one kind at a time. Setting a string replaces the integer, so GetInt falls back
    // to 0 instead of still finding 4.
    store.SetString("Level", "four");
    EXPECT_EQ(store.GetInt("Level", 0), 0);
    EXPECT_EQ(store.GetString("Level", ""), "four");
    store.DeleteKey("Level");
    // Deleting a key that does not exist is allowed and changes nothing.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("Level"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Language"));
}

TEST_F(PrefsStoreTest, ReadsTheDocumentedFormat) {
    // Written by hand rather than by Save, since a round trip would not notice writer and reader
    // changing the format together and leaving players' existing files behind.
    WriteText(File(), R"({
      "ints": { "Level": 5, "sounds": 1, "negative": -2 },
      "strings": { "Language": "Arabic" }
    })");
    PrefsStore store(dir.path());
    EXPECT_EQ(store.GetInt("Level", 0), 5);
    EXPECT_EQ(store.GetInt("sounds", 0), 1);
    EXPECT_EQ(store.GetInt("negative", 0), -2);
    EXPECT_EQ(store.GetString("Language", ""), "Arabic");

    // A section may be absent: without "ints" the store simply has no integers, and nothing is
    // logged.
    WriteText(File(), R"({"strings": {}})");
    EXPECT_FALSE(PrefsStore(dir.path()).HasKey("Level"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PrefsStoreTest, UnreadableFileIsMovedAsideAndTheGameStartsFromDefaults) {
    // The prefix takes 9 columns and its brace is level 1. Brackets 1 to 199 open levels 2 to 200,
    // so bracket 200, at column 9 + 200 = 209, is the first one past the limit. The string must
    // outlive the table below, which keeps only its c_str() pointer.
    const std::string tooDeep = R"({"ints": )" + std::string(100000, '[');
    struct Case {
        const char* what;
        const char* text;
        const char* place;
    };
    const Case cases[] = {
        {"truncated", "{\n  \"ints\": {\n    \"Level\": 3,\n    \"Sta", "line 4, column"},
        {"empty", "", "line 1, column 1"},
        {"garbage", "\x89PNG\r\n\x1a\n", "line 1, column 1"},
        {"not an object", R"([1, 2, 3])", "top level: expected an object, got a list"},
        {"nested too deep", tooDeep.c_str(), "line 1, column 209: nested deeper than 200 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one directory and one log, so what the previous case left must go or the
        // counts of one below would fail.
        for (const auto& aside : AsideFiles()) std::filesystem::remove(aside);
        log.Clear();
        WriteText(File(), c.text);

        PrefsStore store(dir.path());

        EXPECT_FALSE(store.HasKey("Level"));
        EXPECT_EQ(store.GetInt("Level", 9), 9);
        // The file is moved, not copied, which leaves the normal name free for the next save.
        EXPECT_FALSE(std::filesystem::exists(File()));
        std::vector<std::filesystem::path> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        // Compares the whole content, so even the "\r\n" in the garbage case must come through
        // untouched.
        EXPECT_EQ(ReadText(aside[0]), c.text) << "the damaged file must be kept as it was";
        ASSERT_EQ(log.Entries().size(), 1u);
        const LogEntry& entry = log.Entries()[0];
        EXPECT_EQ(entry.level, LogLevel::Error);
        EXPECT_NE(entry.message.find(File().string() + ": " + c.place), std::string::npos)
            << entry.message;
        EXPECT_NE(entry.message.find(aside[0].filename().string()), std::string::npos)
            << entry.message;

        // Damage must not leave the store unusable: it still accepts values, and its save is
        // readable by a new store.
        store.SetInt("Level", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(PrefsStore(dir.path()).GetInt("Level", 0), 1);
    }
}

// One bad value must not cost the player the rest: Level 4 and the language stay.
TEST_F(PrefsStoreTest, BadEntriesAreDroppedOneByOneAndTheRestIsKept) {
    struct Case {
        const char* what;
        const char* text;
        const char* problem;
    };
    // Each text has one fault. 99999999999999999999 does not even fit 64 bits, so the message
    // shows it as 1e+20. 4294967296 is 2 to the 32nd and would turn into a believable 0 if it were
    // cut to 32 bits, which is why it has to be reported instead.
    const Case cases[] = {
        {"fraction", R"({"ints": {"Level": 4, "Hints": 7.5}, "strings": {"Language": "Arabic"}})",
         "ints[\"Hints\"]: expected an integer, got a number (7.5)"},
        {"huge integer",
         R"({"ints": {"Level": 4, "Hints": 99999999999999999999}, "strings": {"Language": "Arabic"}})",
         "ints[\"Hints\"]: 1e+20 is out of range for an int"},
        {"past 32 bits",
         R"({"ints": {"Level": 4, "Hints": 4294967296}, "strings": {"Language": "Arabic"}})",
         "ints[\"Hints\"]: 4294967296 is out of range for an int"},
        {"string for an int",
         R"({"ints": {"Level": 4, "Hints": "4"}, "strings": {"Language": "Arabic"}})",
         "ints[\"Hints\"]: expected an integer, got a string (\"4\")"},
        {"boolean", R"({"ints": {"Level": 4, "Hints": true}, "strings": {"Language": "Arabic"}})",
         "ints[\"Hints\"]: expected an integer, got a bool (true)"},
        {"int for a string",
         R"({"ints": {"Level": 4}, "strings": {"Language": "Arabic", "Hints": 1}})",
         "strings[\"Hints\"]: expected a string, got an integer (1)"},
        {"unknown section",
         R"({"floats": {"Hints": 1.5}, "ints": {"Level": 4}, "strings": {"Language": "Arabic"}})",
         "unknown section \"floats\""},
        {"section not an object", R"({"ints": {"Level": 4}, "strings": [1, 2]})",
         "strings: expected an object, got a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& aside : AsideFiles()) std::filesystem::remove(aside);
        log.Clear();
        const std::string text = c.text;
        WriteText(File(), text);

        PrefsStore store(dir.path());

        EXPECT_EQ(store.GetInt("Level", 0), 4);
        EXPECT_EQ(store.GetInt("Hints", -1), -1);
        // One fault gives one entry, and that entry must carry the problem, the fallback to the
        // default and the name of the kept copy.
        ASSERT_EQ(log.Entries().size(), 1u);
        const std::string& message = log.Entries()[0].message;
        EXPECT_NE(message.find(File().string() + ": " + c.problem), std::string::npos) << message;
        EXPECT_NE(message.find("default"), std::string::npos) << message;
        std::vector<std::filesystem::path> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadText(aside[0]), text) << "the file as it was must be kept";
        EXPECT_NE(message.find(aside[0].filename().string()), std::string::npos) << message;
        // Saved without the bad entry at once, so the next run reads it cleanly.
        PrefsStore next(dir.path());
        EXPECT_EQ(next.GetInt("Level", 0), 4);
        EXPECT_EQ(log.Entries().size(), 1u);
    }
}

TEST_F(PrefsStoreTest, KeyInBothSectionsKeepsTheInteger) {
    // "Level" appears in both sections with different values. The integer 3 wins, the string "9"
    // is dropped with an error, and the other string is unaffected.
    WriteText(File(), R"({"ints": {"Level": 3}, "strings": {"Level": "9", "Language": "German"}})");
    PrefsStore store(dir.path());
    EXPECT_EQ(store.GetInt("Level", 0), 3);
    EXPECT_EQ(store.GetString("Language", ""), "German");
    EXPECT_TRUE(log.Contains("strings[\"Level\"]: the key is also in \"ints\"", LogLevel::Error));
}

TEST_F(PrefsStoreTest, DamagedFilesOfTheSameSecondAreAllKept) {
    // The loop normally ends within one second, so aside names built only from a time in seconds
    // would collide and a later rename would replace an earlier copy. Building the store is all it
    // takes to move the file.
    for (int i = 0; i < 3; ++i) {
        WriteText(File(), "broken " + std::to_string(i));
        PrefsStore store(dir.path());
    }
    EXPECT_EQ(AsideFiles().size(), 3u);
}

TEST_F(PrefsStoreTest, LeftoverTemporaryFromACrashedSaveLosesNothing) {
    {
        PrefsStore store(dir.path());
        store.SetInt("Level", 6);
        ASSERT_TRUE(store.Save());
    }
    // What saves cut off after half their bytes leave behind, under the old and the new names.
    const std::filesystem::path leftovers[] = {TemporaryFileFor(File()),
                                               dir / "prefs.json.tmp-a1B2c3"};
    // The half-written text says Level 7 while the saved file says 6, so a store that picked up a
    // leftover would show 7 or log damage.
    for (const auto& leftover : leftovers)
        WriteText(leftover, "{\n  \"ints\": {\n    \"Level\": 7,\n    \"St");

    PrefsStore store(dir.path());
    EXPECT_EQ(store.GetInt("Level", 0), 6);
    EXPECT_TRUE(log.Entries().empty());
    // The leftovers are gone before this store has saved anything, so opening it is what clears
    // them.
    for (const auto& leftover : leftovers) EXPECT_FALSE(std::filesystem::exists(leftover));
    store.SetInt("Level", 8);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PrefsStore(dir.path()).GetInt("Level", 0), 8);
}

// A link planted where the save writes must not make it write anywhere else.
TEST_F(PrefsStoreTest, SaveNeverWritesThroughAPlantedLink) {
    TempDir outside;
    const std::filesystem::path victim = outside / "victim.txt";
    WriteText(victim, "keep me");
    std::filesystem::create_symlink(victim, TemporaryFileFor(File()));
    for (const char* suffix : {"-AAAAAA", "-XXXXXX"})
        std::filesystem::create_symlink(victim, TemporaryFileFor(File()).string() + suffix);

    PrefsStore store(dir.path());
    store.SetInt("Level", 5);
    ASSERT_TRUE(store.Save());
    // Planted again after the first save, so the second save meets the link itself, with no newly
    // opened store in between to clear it away.
    std::filesystem::create_symlink(victim, TemporaryFileFor(File()));
    store.SetInt("Level", 6);
    ASSERT_TRUE(store.Save());

    EXPECT_EQ(ReadText(victim), "keep me");
    EXPECT_EQ(PrefsStore(dir.path()).GetInt("Level", 0), 6);
}

TEST_F(PrefsStoreTest, AppendingRefusesALinkInThePlaceOfTheFile) {
    TempDir outside;
    const std::filesystem::path victim = outside / "victim.txt";
    WriteText(victim, "keep me");
    // This path hides the fixture's log capture of the same name for the rest of the test.
    const std::filesystem::path log = dir / "events.jsonl";
    std::filesystem::create_symlink(victim, log);

    // AppendToFile returns an error text on failure and an empty optional on success.
    std::optional<std::string> error = AppendToFile(log, "{}\n");

    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(log.string()), std::string::npos) << *error;
    EXPECT_EQ(ReadText(victim), "keep me");
    // Removes the link itself, not the file it points to. The first append then has to create the
    // file and the second has to add to it.
    std::filesystem::remove(log);
    EXPECT_FALSE(AppendToFile(log, "{}\n").has_value());
    EXPECT_FALSE(AppendToFile(log, "{}\n").has_value());
    EXPECT_EQ(ReadText(log), "{}\n{}\n");
}

TEST_F(PrefsStoreTest, SaveThatFailsHalfwayKeepsThePreviousFile) {
    {
        PrefsStore store(dir.path());
        store.SetInt("Level", 2);
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ReadText(File());
    PrefsStore store(dir.path());
    // Each entry holds at least 15 characters of key and value, so 200 of them make over 3000
    // bytes, well past the 1024 allowed below.
    for (int i = 0; i < 200; ++i) store.SetString("key " + std::to_string(i), "some value");

    // The file size limit stops the temporary after its first kilobyte, as a full disk would.
    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    // By default this signal ends the process when the limit is hit. Ignored, it lets the write
    // fail with an error that Save can report.
    auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = usual;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be put back
    // without privileges.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool saved = store.Save();
    // The limit holds for the whole process, so it is lifted before any check runs, or later files
    // and redirected test output could be cut off too.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadText(File()), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "the cut-off temporary must be removed";
    EXPECT_TRUE(log.Contains("cannot save " + File().string(), LogLevel::Error));
    EXPECT_EQ(PrefsStore(dir.path()).GetInt("Level", 0), 2);
}

TEST_F(PrefsStoreTest, UnwritableDataDirectoryIsReported) {
    WriteText(dir / "occupied", "a file, not a directory");
    struct Case {
        const char* what;
        std::filesystem::path dataDir;
    };
    // The directory cannot be used in the first case and cannot be created in the second, because
    // a plain file is in the way.
    const Case cases[] = {
        {"data directory is a file", dir / "occupied"},
        {"a parent is a file", dir / "occupied" / "tensteps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        PrefsStore store(c.dataDir);
        store.SetInt("Level", 1);
        EXPECT_FALSE(store.Save());
        // The single entry is the one about saving, so opening a store on such a path reports
        // nothing by itself.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        EXPECT_NE(log.Entries()[0].message.find("cannot save " +
                                                (c.dataDir / PrefsStore::kFileName).string()),
                  std::string::npos)
            << log.Entries()[0].message;
    }
    EXPECT_EQ(ReadText(dir / "occupied"), "a file, not a directory");
}

TEST_F(PrefsStoreTest, SaveMakesTheDataDirectory) {
    // Neither level exists yet, so Save has to create the parent as well as the last directory.
    std::filesystem::path nested = dir / "share" / "tensteps";
    PrefsStore store(nested);
    store.SetString("Language", "Hindi");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PrefsStore(nested).GetString("Language", ""), "Hindi");
}

TEST_F(PrefsStoreTest, StoreInMemoryTouchesNoFile) {
    // A store built without a directory has no file, and Save then counts as successful although
    // nothing is written.
    PrefsStore store;
    store.SetInt("Level", 3);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.file().empty());
    EXPECT_EQ(store.GetInt("Level", 0), 3);
}

}  // namespace
}  // namespace ts
