/*
 * Drives the localization manager in headless scenes built from JSON and checks the texts that
 * lookups and labels give as the language changes. A scene has to be built before the manager is
 * used, since its instance comes from the scene's objects. The stored "Language" preference is
 * shared state: a new manager starts from it and LoadLanguage writes it. The later tests point the
 * resource roots at a scratch directory with faulty tables, and the base fixture's TearDown puts
 * the built-in roots back.
 */
#include <string>

#include "engine/log/log.h"
#include "engine/render/text.h"
#include "game/localization/arabic_shaper.h"
#include "game/localization/localization_manager.h"
#include "localization_scene.h"

namespace ts {
namespace {

constexpr const char* kManager =
    R"({"name": "Localization", "scripts": [{"type": "LocalizationManager"}]})";

// The manager, a label following the language's alignment, one keeping its own, and one
// that starts hidden.
constexpr const char* kLabels = R"(
    {"name": "Localization", "scripts": [{"type": "LocalizationManager"}]},
    {"name": "Title", "text": {"alignment": "center"},
     "scripts": [{"type": "LocalizedText", "key": "settings", "useAlignment": true}]},
    {"name": "Button", "text": {"alignment": "center"},
     "scripts": [{"type": "LocalizedText", "key": "play"}]},
    {"name": "Later", "active": false, "text": {},
     "scripts": [{"type": "LocalizedText", "key": "close"}]}
)";

// Both helpers dereference what they find, so a test calls Build or Rebuild first. Label() takes
// the name of a root object: "Title" becomes the path "/Title", and an unknown path throws from
// Object().
class LocalizationManagerTest : public LocalizationScene {
  protected:
    LocalizationManager& Manager() { return *LocalizationManager::Instance(); }
    Text& Label(const std::string& name) { return *Object("/" + name).GetComponent<Text>(); }
};

// Arabic is compared unshaped: a lookup returns the table's text as written, while the labels hold
// the shaped form. An unknown key comes back as itself, without a log entry.
TEST_F(LocalizationManagerTest, EveryShippedLanguageAnswersTheComposedKeys) {
    struct Case {
        const char* language;
        const char* level;
        const char* completed;
    };
    const Case cases[] = {
        {"English", "Level", "Completed"},   {"Arabic", "المستوى", "مكتمل"},
        {"Spanish", "Nivel", "Completado"},  {"French", "Niveau", "Terminé"},
        {"German", "Level", "Erledigt"},     {"Portuguese", "Nível", "Concluído"},
        {"Turkish", "Seviye", "Tamamlandı"}, {"Russian", "Уровень", "Выполнено"},
        {"Indonesian", "Level", "Selesai"},
    };
    Build(kManager);
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Manager().LoadLanguage(c.language);
        EXPECT_EQ(Prefs::GetString("Language"), c.language);
        EXPECT_EQ(Manager().GetCurrentLanguage(), c.language);
        EXPECT_EQ(Manager().GetLocalizedValue("level"), c.level);
        EXPECT_EQ(Manager().GetLocalizedValue("completed"), c.completed);
        EXPECT_EQ(Manager().GetLocalizedValue("no_such_key"), "no_such_key");
        EXPECT_EQ(Manager().GetLocalizedValue("LEVEL"), "LEVEL") << "keys are case-sensitive";
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LocalizationManagerTest, StartsInTheStoredLanguageOrEnglish) {
    Build(kManager);
    EXPECT_EQ(Manager().GetLocalizedValue("play"), "Play");
    EXPECT_EQ(Prefs::GetString("Language"), "English");

    Prefs::SetString("Language", "French");
    Rebuild(kManager);
    EXPECT_EQ(Manager().GetLocalizedValue("play"), "Jouer");
}

TEST_F(LocalizationManagerTest, LabelsFollowEveryLanguageChange) {
    Build(kLabels);
    EXPECT_EQ(Label("Title").text, "Settings");
    // The scene data centres Title, so Left here shows that useAlignment replaced that with the
    // alignment for English.
    EXPECT_EQ(Label("Title").alignment, TextAlignment::Left);
    EXPECT_EQ(Label("Button").text, "Play");

    Manager().LoadLanguage("Arabic");
    EXPECT_EQ(Label("Title").text, ShapeArabic("الإعدادات"));
    EXPECT_EQ(Label("Title").alignment, TextAlignment::Right);
    EXPECT_EQ(Label("Button").text, ShapeArabic("العب"));
    EXPECT_EQ(Label("Button").alignment, TextAlignment::Center) << "keeps its own alignment";

    Manager().LoadLanguage("English");
    EXPECT_EQ(Label("Title").text, "Settings");
    EXPECT_EQ(Label("Title").alignment, TextAlignment::Left);
}

TEST_F(LocalizationManagerTest, LabelsNotShownAtTheChangeShowTheNewLanguageLater) {
    Build(kLabels);
    Object("/Button").SetActive(false);
    Manager().LoadLanguage("German");
    EXPECT_EQ(Label("Button").text, "Spielen") << "registered labels refresh while hidden";
    Object("/Later").SetActive(true);
    EXPECT_EQ(Label("Later").text, "Schließen") << "a label reads the table when it is created";
    // Title, Button and Later: hiding Button did not take it off the list, and showing Later did
    // not add it twice.
    EXPECT_EQ(Manager().allLocalizedTextList.size(), 3u);
}

// A stored language is outside input: once any name was taken as the table's path.
TEST_F(LocalizationManagerTest, ALanguageTheGameDoesNotShipIsTakenAsEnglish) {
    Build(kLabels);
    for (const char* language : {"Klingon", "../../../../outside", "Languages/English", ""}) {
        SCOPED_TRACE(language);
        LogCapture log;
        Manager().LoadLanguage(language);
        // The fallback is stored in place of the refused name, so the next start does not meet
        // that name again.
        EXPECT_EQ(Prefs::GetString("Language"), "English");
        EXPECT_EQ(Label("Title").text, "Settings");
        EXPECT_EQ(Manager().GetLocalizedValue("level"), "Level");
        EXPECT_TRUE(log.Contains(
            "language \"" + std::string(language) + "\" is not one the game has; using English",
            LogLevel::Warning));
    }
}

// A scratch asset root with a small English table and one faulty table.
class BrokenTableTest : public LocalizationManagerTest {
  protected:
    // Call it before Rebuild, so that the new manager reads these tables. The English one gives
    // "play" twice, which is why tests that fall back to English expect "Play now".
    void UseTables(const std::string& broken) {
        root.Write("resources/Languages/English.json",
                   R"({"items": [{"key": "play", "value": "Play"},
                                {"key": "play", "value": "Play now"}]})");
        brokenFile = root.Write("resources/Languages/Broken.json", broken);
        Resources::SetRoots({root.path()});
    }
    ScratchDir root;
    std::filesystem::path brokenFile;
};

TEST_F(BrokenTableTest, ATableThatCannotBeReadIsReportedWithItsPlaceAndEnglishShows) {
    struct Case {
        const char* what;
        const char* table;
        std::string place;
    };
    const Case cases[] = {
        {"syntax", "{\n  \"items\": [\n    {\"key\": \"play\" \"value\": \"x\"}\n  ]\n}",
         ": Line 3, Position 26: syntax error while parsing object - unexpected string "
         "literal; expected '}'"},
        {"no items", R"({"entries": []})", ": \"items\" is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The round before leaves "Broken" stored; without this the rebuilt manager would start in
        // that language instead of English.
        Prefs::DeleteAll();
        UseTables(c.table);
        Rebuild(kLabels);
        EXPECT_EQ(Label("Button").text, "Play now") << "the later of two entries wins";

        LogCapture log;
        Manager().LoadLanguage("Broken");
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Entries()[0].message,
                  brokenFile.string() + c.place + " (the table is not used; English is shown)");
        // Unlike a name the game does not have, "Broken" stays stored: its file is found, but the
        // contents cannot be used.
        EXPECT_EQ(Prefs::GetString("Language"), "Broken");
        EXPECT_EQ(Manager().GetLocalizedValue("play"), "Play now");
    }
}

// One bad entry once dropped the whole table and every label showed its key.
TEST_F(BrokenTableTest, ABadEntryCostsOnlyItsKeyWhichShowsInEnglish) {
    // Entry 0 has a value of the wrong type, 1 is good, 2 has no key and 3 is not an object, so
    // "play" falls back to English while "close" keeps its "Zu".
    UseTables(R"({"items": [{"key": "play", "value": 5}, {"key": "close", "value": "Zu"},
                            {"value": "orphan"}, "loose"]})");
    Rebuild(kLabels);
    LogCapture log;
    Manager().LoadLanguage("Broken");
    EXPECT_EQ(Manager().GetLocalizedValue("close"), "Zu");
    EXPECT_EQ(Manager().GetLocalizedValue("play"), "Play now");
    const std::string file = brokenFile.string() + ": ";
    // Listed in the order of the entries; the good entry 1 adds no message, so four entries give
    // three.
    const char* const faults[] = {
        "items[0].value: expected a string, got an integer",
        "items[2]: \"key\" is missing",
        "items[3]: expected an object, got a string",
    };
    ASSERT_EQ(log.Entries().size(), std::size(faults));
    for (size_t i = 0; i < std::size(faults); ++i)
        EXPECT_EQ(log.Entries()[i].message,
                  file + faults[i] + " (the entry is skipped; English is shown for it)");
}

}  // namespace
}  // namespace ts
