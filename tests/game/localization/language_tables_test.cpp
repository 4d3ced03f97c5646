/*
 * Runs the asset validator over a scratch copy of the shipped language tables, first untouched and
 * then with faults put in, and checks the exact messages. The copy lets a test damage tables
 * without touching the shipped files. CopyShippedTables has to come first, since the other helpers
 * read and rewrite what it copied.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/resources/validator.h"
#include "localization_scene.h"

namespace ts {
namespace {

class LanguageTablesTest : public LocalizationScene {
  protected:
    // A root holding a copy of the shipped tables only.
    void CopyShippedTables() {
        std::filesystem::path from =
            std::filesystem::path(TENSTEPS_ASSET_DIR) / "resources" / "Languages";
        // Makes the parent directories as well; the copy below would create at most the last one.
        std::filesystem::create_directories(tables());
        std::filesystem::copy(from, tables());
    }
    std::filesystem::path tables() const { return copy.path() / "resources" / "Languages"; }
    // A file that cannot be opened reads as an empty text, which Replace then reports as a text it
    // could not find.
    std::string Table(const std::string& language) const {
        std::ifstream in(tables() / (language + ".json"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Changes the first match only. The assertion keeps a reworded table from quietly leaving the
    // copy without its fault, though it ends this helper and not the test.
    void Replace(const std::string& language, const std::string& from, const std::string& to) {
        std::string text = Table(language);
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        copy.Write("resources/Languages/" + language + ".json", text.replace(at, from.size(), to));
    }
    ScratchDir copy;
};

TEST_F(LanguageTablesTest, TheShippedTablesPassTheValidator) {
    CopyShippedTables();
    EXPECT_EQ(ValidateAssets({copy.path()}), std::vector<std::string>{});
}

TEST_F(LanguageTablesTest, ABrokenCopyFailsWithOneMessagePerFault) {
    CopyShippedTables();
    Replace("Spanish", R"({ "key": "play", "value": "Jugar" },)", "");
    // The second level entry goes right after play at items[3], so the duplicate is reported at
    // items[4].
    Replace("French", R"({ "key": "play", "value": "Jouer" })",
            R"({ "key": "play", "value": "Jouer" }, { "key": "level", "value": "Étape" })");
    // One change, two messages: the number is refused as a value, and the key then counts as
    // missing.
    Replace("Turkish", R"("value": "Seviye")", R"("value": 7)");
    // Without the comma the parser stops at the next key, and column 28 is that key's closing
    // quote. A table that cannot be parsed gets this message alone.
    Replace("German", R"({ "key": "level", "value": "Level" },)",
            R"({ "key": "level" "value": "Level" },)");
    std::string dir = tables().string() + "/";
    // The comparison includes order: messages come sorted by file name, not in the order the
    // faults were made.
    EXPECT_EQ(ValidateAssets({copy.path()}),
              (std::vector<std::string>{
                  dir + "French.json: items[4]: key \"level\" is already given at items[0]",
                  dir + "German.json:3:28: syntax error while parsing object - unexpected "
                        "string literal; expected '}'",
                  dir + "Spanish.json: no entry for \"play\", which the English table has",
                  dir + "Turkish.json: items[0].value: expected a string, got an integer",
                  dir + "Turkish.json: no entry for \"level\", which the English table has",
              }));
}

TEST_F(LanguageTablesTest, TheNineLanguagesShip) {
    CopyShippedTables();
    std::vector<std::string> languages;
    for (const auto& entry : std::filesystem::directory_iterator(tables()))
        languages.push_back(entry.path().stem().string());
    // Directory iteration has no set order, so the names are sorted before they are compared.
    std::sort(languages.begin(), languages.end());
    EXPECT_EQ(languages,
              (std::vector<std::string>{"Arabic", "English", "French", "German", "Indonesian",
                                        "Portuguese", "Russian", "Spanish", "Turkish"}));
}

}  // namespace
}  // namespace ts
