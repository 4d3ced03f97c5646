#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/prefs/prefs_file.h"
#include "engine/prefs/prefs_store.h"
#include "fuzz_loop.h"
#include "tests/support/temp_dir.h"

namespace ts {
namespace {

constexpr std::uint64_t kSeed = 0x9EF5F11E;
constexpr size_t kCases = 300;

// What a player's prefs file holds after some play, written by the store itself.
CorpusFile SavedByTheStore() {
    TempDir dir;
    PrefsStore store(dir.path());
    store.SetInt("Level", 3);
    store.SetInt("sounds", 0);
    store.SetInt("lowest", INT_MIN);
    store.SetInt("highest", INT_MAX);
    store.SetString("Language", "Arabic");
    store.SetString("player", "\xD9\x84\xD8\xA7\xD8\xB9\xD8\xA8 \xF0\x9F\xA7\xA6");
    store.SetString("quoted \"key\"", "back\\slash\nnew line");
    store.SetString("", "empty key");
    if (!store.Save()) throw std::runtime_error("the store could not save");
    return {store.file(), PrefsStore::kFileName, ReadText(store.file())};
}

std::vector<std::filesystem::path> DamagedFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (StartsWith(entry.path().filename().string(), "prefs.json.damaged-"))
            found.push_back(entry.path());
    return found;
}

// Whether `store` holds exactly `values` among the keys `values` and `others` name.
std::string Differences(const PrefsStore& store, const PrefMap& values, const PrefMap& others) {
    for (const auto& [key, value] : values) {
        if (!store.HasKey(key)) return "lost key \"" + key + "\"";
        if (const int* i = std::get_if<int>(&value); i && store.GetInt(key, ~*i) != *i)
            return "key \"" + key + "\" reads " + std::to_string(store.GetInt(key, ~*i));
        if (const std::string* s = std::get_if<std::string>(&value);
            s && store.GetString(key, *s + "?") != *s)
            return "key \"" + key + "\" reads \"" + store.GetString(key, "") + "\"";
    }
    for (const auto& [key, value] : others)
        if (!values.contains(key) && store.HasKey(key)) return "has key \"" + key + "\" too";
    return "";
}

// Opening a damaged prefs file keeps every entry that reads, dropping each bad one with an
// error and keeping a copy of the file as it was; a file that cannot be read as a whole is
// moved aside untouched with an error naming it and the place, and the store starts from
// defaults. Either way the store saves and reads back.
std::string CheckPrefs(const Mutant& mutant, const PrefMap& original) {
    TempDir dir;
    const std::filesystem::path file = dir / PrefsStore::kFileName;
    WriteText(file, mutant.text);
    std::optional<DecodedPrefs> readable;
    std::string fault;
    try {
        readable = DecodePrefs(mutant.text);
    } catch (const PrefsFormatError& e) {
        fault = e.what();
    }

    LogCapture log;
    PrefsStore store(dir.path());
    std::vector<std::filesystem::path> damaged = DamagedFiles(dir.path());
    if (readable && readable->dropped.empty()) {
        if (!log.Entries().empty()) return "a readable file logged: " + log.Entries()[0].message;
        if (!damaged.empty() || ReadText(file) != mutant.text)
            return "a readable file was moved or changed";
    } else if (readable) {
        if (log.Entries().size() != readable->dropped.size())
            return std::to_string(log.Entries().size()) + " errors for " +
                   std::to_string(readable->dropped.size()) + " dropped entries";
        for (size_t i = 0; i < log.Entries().size(); ++i)
            if (log.Entries()[i].message.find(file.string() + ": " + readable->dropped[i]) ==
                std::string::npos)
                return "the error does not name the file and the entry: " +
                       log.Entries()[i].message;
        if (damaged.size() != 1 || ReadText(damaged[0]) != mutant.text)
            return "the file as it was is not kept aside";
    } else {
        if (std::filesystem::exists(file)) return "a damaged file stayed in place";
        if (damaged.size() != 1) return std::to_string(damaged.size()) + " files moved aside";
        if (ReadText(damaged[0]) != mutant.text) return "the file moved aside lost bytes";
        if (log.Entries().size() != 1 || log.Entries()[0].level != LogLevel::Error)
            return "expected one error logged";
        const std::string& message = log.Entries()[0].message;
        if (message.find(file.string() + ": " + fault) == std::string::npos)
            return "the error does not name the file and the place (" + fault + "): " + message;
    }
    const PrefMap kept = readable ? readable->values : PrefMap{};
    if (std::string wrong = Differences(store, kept, original); !wrong.empty())
        return "opened differently from how it decodes: " + wrong;

    store.SetInt("fuzz case", static_cast<int>(mutant.index));
    store.SetString("Language", "French");
    PrefMap saved = kept;
    saved.insert_or_assign("fuzz case", static_cast<int>(mutant.index));
    saved.insert_or_assign("Language", std::string("French"));
    if (!store.Save()) return "could not save";
    PrefsStore reopened(dir.path());
    if (std::string wrong = Differences(reopened, saved, original); !wrong.empty())
        return "after a save: " + wrong;
    if (DamagedFiles(dir.path()).size() != damaged.size()) return "the saved file was damaged";
    return "";
}

TEST(PrefsFuzzTest, TheStoresOwnFileReadsBack) {
    CorpusFile saved = SavedByTheStore();
    PrefMap values = DecodePrefs(saved.text).values;
    EXPECT_EQ(values.size(), 8u);
    EXPECT_EQ(EncodePrefs(values), saved.text);
}

TEST(PrefsFuzzTest, DamagedFilesAreKeptOrMovedAsideAndSavingStillWorks) {
    const std::vector<CorpusFile> corpus = {SavedByTheStore()};
    const PrefMap original = DecodePrefs(corpus[0].text).values;
    FuzzCorpus(kSeed, kCases, corpus,
               [&](const Mutant& mutant) { return CheckPrefs(mutant, original); });
}

// Files the fuzzing found mishandled, kept so that each stays handled once it is.
TEST(PrefsFuzzTest, FilesFoundMishandledAreHandled) {
    const std::vector<CorpusFile> corpus = {SavedByTheStore()};
    const PrefMap original = DecodePrefs(corpus[0].text).values;
    // Floats past the double range, which the JSON reader refuses as out of range rather than
    // as a syntax error.
    const std::string found[] = {
        R"({"ints": {"Level": 1e999999}})",
        "{\n  \"ints\": {\n    \"lowest\": -211e99999947483648\n  }\n}\n",
        R"({"strings": {"Language": "Arabic"}, "ints": {"Level": -1E+400}})",
    };
    for (size_t i = 0; i < std::size(found); ++i)
        EXPECT_EQ(ProblemWith([&](const Mutant& m) { return CheckPrefs(m, original); },
                              Mutant{corpus[0], i, 0, found[i]}),
                  "")
            << found[i];
}

}  // namespace
}  // namespace ts
