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

class PrefsStoreTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return dir / PrefsStore::kFileName; }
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
        PrefsStore store(dir.path());
        store.SetInt("Level", 3);
        store.SetInt("Lowest", INT_MIN);
        store.SetInt("Highest", INT_MAX);
        store.SetInt("Level 12 Done", 1);
        store.SetString("Language", "Arabic");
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
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("Empty", "default"), "");
    EXPECT_EQ(store.GetString("ADFree24_Time", ""), "2025-01-01 12:00:00");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PrefsStoreTest, MissingOrOtherKindOfKeyReadsAsTheDefault) {
    PrefsStore store(dir.path());
    store.SetInt("Level", 4);
    store.SetString("Language", "French");
    EXPECT_EQ(store.GetInt("Stage", 7), 7);
    EXPECT_EQ(store.GetString("Name", "none"), "none");
    EXPECT_EQ(store.GetInt("Language", -1), -1);
    EXPECT_EQ(store.GetString("Level", "x"), "x");
    EXPECT_FALSE(store.HasKey("Stage"));

    store.SetString("Level", "four");
    EXPECT_EQ(store.GetInt("Level", 0), 0);
    EXPECT_EQ(store.GetString("Level", ""), "four");
    store.DeleteKey("Level");
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("Level"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Language"));
}

TEST_F(PrefsStoreTest, ReadsTheDocumentedFormat) {
    WriteText(File(), R"({
      "ints": { "Level": 5, "sounds": 1, "negative": -2 },
      "strings": { "Language": "Arabic" }
    })");
    PrefsStore store(dir.path());
    EXPECT_EQ(store.GetInt("Level", 0), 5);
    EXPECT_EQ(store.GetInt("sounds", 0), 1);
    EXPECT_EQ(store.GetInt("negative", 0), -2);
    EXPECT_EQ(store.GetString("Language", ""), "Arabic");

    WriteText(File(), R"({"strings": {}})");
    EXPECT_FALSE(PrefsStore(dir.path()).HasKey("Level"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PrefsStoreTest, DamagedFileIsMovedAsideAndTheGameStartsFromDefaults) {
    struct Case {
        const char* what;
        const char* text;
        const char* place;
    };
    const Case cases[] = {
        {"truncated", "{\n  \"ints\": {\n    \"Level\": 3,\n    \"Sta", "line 4, column"},
        {"empty", "", "line 1, column 1"},
        {"garbage", "\x89PNG\r\n\x1a\n", "line 1, column 1"},
        {"string where an int belongs", R"({"ints": {"Level": "3"}})",
         "ints[\"Level\"]: expected an integer, got a string"},
        {"fraction where an int belongs", R"({"ints": {"Level": 3.5}})",
         "ints[\"Level\"]: expected an integer, got a number"},
        {"int out of range", R"({"ints": {"Level": 4294967296}})",
         "ints[\"Level\"]: 4294967296 does not fit in an int"},
        {"int where a string belongs", R"({"strings": {"Language": 1}})",
         "strings[\"Language\"]: expected a string, got an integer"},
        {"section not an object", R"({"ints": [1, 2]})", "ints: expected an object, got a list"},
        {"unknown section", R"({"ints": {}, "floats": {}})", "unknown section \"floats\""},
        {"key in both sections", R"({"ints": {"Level": 1}, "strings": {"Level": "1"}})",
         "strings[\"Level\"]: the key is in both sections"},
        {"not an object", R"([1, 2, 3])", "top level: expected an object, got a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& aside : AsideFiles()) std::filesystem::remove(aside);
        log.Clear();
        WriteText(File(), c.text);

        PrefsStore store(dir.path());

        EXPECT_FALSE(store.HasKey("Level"));
        EXPECT_EQ(store.GetInt("Level", 9), 9);
        EXPECT_FALSE(std::filesystem::exists(File()));
        std::vector<std::filesystem::path> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadText(aside[0]), c.text) << "the damaged file must be kept as it was";
        ASSERT_EQ(log.Entries().size(), 1u);
        const LogEntry& entry = log.Entries()[0];
        EXPECT_EQ(entry.level, LogLevel::Error);
        EXPECT_NE(entry.message.find(File().string() + ": " + c.place), std::string::npos)
            << entry.message;
        EXPECT_NE(entry.message.find(aside[0].filename().string()), std::string::npos)
            << entry.message;

        store.SetInt("Level", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(PrefsStore(dir.path()).GetInt("Level", 0), 1);
    }
}

TEST_F(PrefsStoreTest, DamagedFilesOfTheSameSecondAreAllKept) {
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
    // What a save cut off after half its bytes leaves behind.
    WriteText(TemporaryFileFor(File()), "{\n  \"ints\": {\n    \"Level\": 7,\n    \"St");

    PrefsStore store(dir.path());
    EXPECT_EQ(store.GetInt("Level", 0), 6);
    EXPECT_TRUE(log.Entries().empty());
    store.SetInt("Level", 8);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(std::filesystem::exists(TemporaryFileFor(File())));
    EXPECT_EQ(PrefsStore(dir.path()).GetInt("Level", 0), 8);
}

TEST_F(PrefsStoreTest, SaveThatFailsHalfwayKeepsThePreviousFile) {
    {
        PrefsStore store(dir.path());
        store.SetInt("Level", 2);
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ReadText(File());
    PrefsStore store(dir.path());
    for (int i = 0; i < 200; ++i) store.SetString("key " + std::to_string(i), "some value");

    // The file size limit stops the temporary after its first kilobyte, as a full disk would.
    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = usual;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool saved = store.Save();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadText(File()), before);
    EXPECT_FALSE(std::filesystem::exists(TemporaryFileFor(File())));
    EXPECT_TRUE(log.Contains("cannot save " + File().string(), LogLevel::Error));
    EXPECT_EQ(PrefsStore(dir.path()).GetInt("Level", 0), 2);
}

TEST_F(PrefsStoreTest, UnwritableDataDirectoryIsReported) {
    WriteText(dir / "occupied", "a file, not a directory");
    struct Case {
        const char* what;
        std::filesystem::path dataDir;
    };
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
    std::filesystem::path nested = dir / "share" / "tensteps";
    PrefsStore store(nested);
    store.SetString("Language", "Hindi");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PrefsStore(nested).GetString("Language", ""), "Hindi");
}

TEST_F(PrefsStoreTest, StoreInMemoryTouchesNoFile) {
    PrefsStore store;
    store.SetInt("Level", 3);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.file().empty());
    EXPECT_EQ(store.GetInt("Level", 0), 3);
}

}  // namespace
}  // namespace ts
