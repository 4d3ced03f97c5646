#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/type_info.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_loader.h"
#include "fuzz_loop.h"
#include "game/localization/json_text.h"
#include "game/localization/language_tables.h"
#include "game/localization/localization_data.h"
#include "game/localization/localization_manager.h"
#include "game/register_game_types.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/temp_dir.h"

namespace ts {
namespace {

constexpr std::uint64_t kSeed = 0x1A6A7AB1;
constexpr size_t kCases = 500;

size_t Characters(std::string_view line) {
    return static_cast<size_t>(std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A syntax error's place must lie in the text: an existing line, and a position at most one
// past that line's last character (an error at its end).
std::string CheckPlace(std::string_view text, const JsonSyntaxError& e) {
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (e.line() < 1 || static_cast<size_t>(e.line()) > lines.size())
        return "line " + std::to_string(e.line()) + " of " + std::to_string(lines.size());
    if (e.position() < 1 || static_cast<size_t>(e.position()) > Characters(lines[e.line() - 1]) + 1)
        return "position " + std::to_string(e.position()) + " past line " +
               std::to_string(e.line());
    return "";
}

// The language manager of a headless game reading tables from a scratch asset root in
// front of the shipped ones, so that a mutant stands in for one shipped table.
class LanguageTableFuzzTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
    void SetUp() override {
        std::vector<std::filesystem::path> roots = Resources::BuiltInRoots();
        roots.insert(roots.begin(), scratch.path());
        Resources::SetRoots(roots);
        BuildScene(runner.engine(), Json::parse(R"({"objects": [{"name": "Localization",
                                   "scripts": [{"type": "LocalizationManager"}]}]})"),
                   "language_fuzz.json");
        runner.StepFrames(1);
    }
    void TearDown() override { Resources::SetRoots(Resources::BuiltInRoots()); }

    // What the manager must make of `text`: the entries it keeps and those it reports
    // skipped, or the error that makes it drop the whole table.
    struct Expected {
        std::unordered_map<std::string, std::string> table;
        std::vector<std::string> skipped;
        std::optional<std::string> error;  // without the file in front
    };

    // The table is parsed on its own first. A syntax error must have its place in the text;
    // the validator must read whatever parses without throwing; the table reader keeps the
    // good entries and names each bad one, or refuses a table of the wrong shape.
    static std::string Predict(std::string_view text, const std::string& language,
                               Expected& expected) {
        Json table;
        try {
            table = ParseJsonText(text);
        } catch (const JsonSyntaxError& e) {
            expected.error = e.what();
            return CheckPlace(text, e);
        }
        CheckLanguageTable(LanguageTablePath(language), table);
        try {
            LocalizationData data = LocalizationData::FromJson(table);
            for (LocalizationItem& item : data.items)
                expected.table.insert_or_assign(item.key, item.value);
            expected.skipped = std::move(data.skipped);
        } catch (const LoadError& e) {
            expected.error = e.what();
        }
        return "";
    }

    std::string CheckTable(const Mutant& mutant) {
        const std::string language = std::filesystem::path(mutant.origin.name).stem().string();
        const std::filesystem::path file =
            scratch.Write("resources/Languages/" + mutant.origin.name, mutant.text);
        Expected expected;
        std::string problem = Predict(mutant.text, language, expected);
        if (problem.empty()) problem = CheckManager(language, file.string(), expected);
        std::filesystem::remove(file);
        return problem;
    }

    // One error per fault, each naming the file; what the table lacks or loses shows in
    // English (the shipped one, unless the mutant is English itself: then keys show).
    std::string CheckManager(const std::string& language, const std::string& file,
                             const Expected& expected) {
        LogCapture log;
        LocalizationManager& manager = *LocalizationManager::Instance();
        manager.LoadLanguage(language);
        const std::vector<std::string> faults =
            expected.error ? std::vector<std::string>{*expected.error} : expected.skipped;
        if (log.Entries().size() != faults.size())
            return std::to_string(log.Entries().size()) + " errors logged for " +
                   std::to_string(faults.size()) + " faults";
        for (size_t i = 0; i < faults.size(); ++i)
            if (!StartsWith(log.Entries()[i].message, file + ": " + faults[i]))
                return "expected an error starting \"" + file + ": " + faults[i] + "\", got " +
                       log.Entries()[i].message;
        std::unordered_map<std::string, std::string> shown;
        if (language != kDefaultLanguage)
            if (auto english = ReadLanguageTable(kDefaultLanguage))
                shown.insert(english->begin(), english->end());
        if (!expected.error)
            for (const auto& [key, value] : expected.table) shown.insert_or_assign(key, value);
        for (const auto& [key, value] : shown)
            if (manager.GetLocalizedValue(key) != value)
                return "key \"" + key + "\" reads \"" + manager.GetLocalizedValue(key) + "\"";
        if (expected.error && language == kDefaultLanguage &&
            manager.GetLocalizedValue("play") != "play")
            return "kept a broken table";
        return "";
    }

    TempDir scratch;
    HeadlessRunner runner;
    const std::vector<CorpusFile> tables =
        ReadCorpus(AssetDir() / "resources" / "Languages", ".json");
};

TEST_F(LanguageTableFuzzTest, TheShippedTablesLoadWithoutFaults) {
    for (const CorpusFile& table : tables) {
        const std::string language = std::filesystem::path(table.name).stem().string();
        Expected expected;
        EXPECT_EQ(Predict(table.text, language, expected), "") << table.name;
        EXPECT_FALSE(expected.error) << table.name << ": " << expected.error.value_or("");
        EXPECT_TRUE(
            CheckLanguageTable(LanguageTablePath(language), ParseJsonText(table.text)).empty())
            << table.name;
    }
}

TEST_F(LanguageTableFuzzTest, DamagedTablesLoadOrFailNamingTheFileAndPlace) {
    FuzzCorpus(kSeed, kCases, tables, [&](const Mutant& mutant) { return CheckTable(mutant); });
}

// Tables the fuzzing found mishandled, kept so that each stays handled once it is: floats
// past the double range, which the JSON reader refuses as out of range rather than as a
// syntax error, so the message has no line and position.
TEST_F(LanguageTableFuzzTest, TablesFoundMishandledFailNamingTheFileAndPlace) {
    const CorpusFile& english = *std::find_if(tables.begin(), tables.end(),
                                              [](auto& f) { return f.name == "English.json"; });
    const std::string found[] = {
        R"({"items": [{"key": "play", "value": "Play"}], "version": 1e999999})",
        "{\"items\": [\n  {\"key\": \"play\", \"value\": -2e400}\n]}",
    };
    for (const std::string& text : found)
        EXPECT_EQ(ProblemWith([&](const Mutant& m) { return CheckTable(m); },
                              Mutant{english, 0, 0, text}),
                  "")
            << text;
}

}  // namespace
}  // namespace ts
