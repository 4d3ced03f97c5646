/*
 * Plays language changes through the real scenes and compares what the labels show with the
 * shipped tables. Helpers read a table, bring the game to the open language panel and collect
 * which button pictures are shown; the tests then press buttons or call LanguageSelector directly.
 * A change is followed through the stored preference, the labels, the hints, the level buttons and
 * the reported events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "game/hud/hint_text.h"
#include "game/hud/hints_manager.h"
#include "game/hud/level_hints.h"
#include "game/hud/ui_manager.h"
#include "game/localization/arabic_shaper.h"
#include "game/localization/json_text.h"
#include "game/localization/language_button.h"
#include "game/localization/language_selector.h"
#include "game/localization/localization_data.h"
#include "game/menu/level_button.h"
#include "game/menu/level_selection.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

// Each name serves as the stored preference, the table's file name and the start of the button's
// object name, so all three have to agree.
const std::vector<std::string> kLanguages = {"English", "Arabic",  "Spanish",
                                             "French",  "German",  "Portuguese",
                                             "Turkish", "Russian", "Indonesian"};

// Read afresh from resources, independent of what the game has loaded. If a key came twice, the
// later value would win.
std::map<std::string, std::string> TableOf(const std::string& language) {
    std::map<std::string, std::string> table;
    for (LocalizationItem& item :
         LocalizationData::FromJson(ParseJsonText(Resources::LoadText("Languages/" + language)))
             .items)
        table[item.key] = item.value;
    return table;
}

// What a label shows for `value` in `language`.
std::string Shown(const std::string& language, const std::string& value) {
    // Only Arabic is shaped before it is shown; the other languages show the table's value
    // unchanged.
    return language == "Arabic" ? ShapeArabic(value) : value;
}

std::string ButtonPath(const std::string& language) {
    return "/HUD/LanguagePanel/Card/" + language + "Button";
}

// The play scene as a player who has chosen a language before starts it.
void StartReturning(GameHarness& game) {
    // Has to be set before the scene loads, or the start counts as the first and opens the
    // language panel by itself.
    Prefs::SetInt(kFirstTimeLanguageKey, 1);
    game.LoadScene("GamePlay");
}

// Follows the player's way through pause and settings, so both panels are behind the language
// panel afterwards. A failed assertion here leaves this helper only, not the test that called it.
void OpenLanguagePanelFromSettings(GameHarness& game) {
    game.Click("PauseButton");
    game.Click("SettingsButton");
    game.Click("LanguagesButton");
    ASSERT_TRUE(game.IsActive("/HUD/LanguagePanel"));
}

// The picture each language button shows, in kLanguages order.
std::vector<Sprite> Pictures(GameHarness& game) {
    std::vector<Sprite> pictures;
    for (const std::string& language : kLanguages)
        pictures.push_back(game.Get<Image>(ButtonPath(language)).sprite);
    return pictures;
}

// The languages whose button shows its selected picture.
std::vector<std::string> ShownSelected(GameHarness& game) {
    std::vector<std::string> selected;
    for (const std::string& language : kLanguages) {
        const LanguageButton& button = game.Get<LanguageButton>(ButtonPath(language));
        const Sprite& shown = game.Get<Image>(ButtonPath(language)).sprite;
        // A picture that is neither of the button's two would otherwise pass for not selected.
        EXPECT_TRUE(shown == button.selectedSprite || shown == button.deselectedSprite) << language;
        if (shown == button.selectedSprite) selected.push_back(language);
    }
    return selected;
}

TEST(LanguageSelector, TheFirstStartOpensThePanelOnceAndItHoldsTheLevel) {
    GameHarness game;
    // Without the key the next load counts as a first start; loading then stores 1, which keeps
    // the panel shut the second time.
    Prefs::DeleteKey(kFirstTimeLanguageKey);
    game.LoadScene("GamePlay");
    EXPECT_TRUE(game.IsActive("/HUD/LanguagePanel"));
    EXPECT_EQ(Prefs::GetInt(kFirstTimeLanguageKey), 1);
    EXPECT_EQ(ShownSelected(game), std::vector<std::string>{"English"});

    // The first level waits under the panel: taps do not reach it.
    EXPECT_FALSE(UIManager::Instance()->DetectInput());
    // The lamp would light on a tap if the level took input, so its dark light shows that the open
    // panel holds the tap back.
    game.Tap("Lamp");
    EXPECT_FALSE(game.IsActive("/LevelParent/Level_Test/Lamp/Light"));

    game.Click("LanguageCloseButton");
    EXPECT_FALSE(game.IsActive("/HUD/LanguagePanel"));
    EXPECT_TRUE(UIManager::Instance()->DetectInput());

    // Started again it stays closed, until the settings open it.
    game.LoadScene("GamePlay");
    EXPECT_FALSE(game.IsActive("/HUD/LanguagePanel"));
    OpenLanguagePanelFromSettings(game);
    // Toggling an open panel closes it.
    game.Get<LanguageSelector>("/LanguageSelector").ToggleLanguagePanel();
    EXPECT_FALSE(game.IsActive("/HUD/LanguagePanel"));
}

TEST(LanguageSelector, AChangeInThePlaySceneRefreshesLabelsHintsAndLevelTexts) {
    for (std::string language : {"Spanish", "Arabic", "Russian"}) {
        SCOPED_TRACE(language);
        GameHarness game("");  // the shipped levels, whose texts every table has
        // Index 0 is the first level, whose texts have keys starting with l1_.
        Prefs::SetInt("Level", 0);
        StartReturning(game);
        OpenLanguagePanelFromSettings(game);
        game.Click(language + "Button");

        // Looking up a missing key gives an empty string, so a label with text would then fail the
        // comparison.
        std::map<std::string, std::string> table = TableOf(language);
        EXPECT_EQ(Prefs::GetString("Language"), language);
        EXPECT_EQ(game.TextOf("/HUD/SettingsPanel/Card/Title"), Shown(language, table["settings"]));
        EXPECT_EQ(game.TextOf("/HUD/LanguagePanel/Card/Title"),
                  Shown(language, table["select_language"]));
        EXPECT_EQ(game.TextOf("/HUD/PausePanel/Card/Title"), Shown(language, table["paused"]));
        EXPECT_EQ(game.TextOf("/HUD/TopBand/TopText"), Shown(language, table["l1_top"]));
        EXPECT_EQ(game.TextOf("/HUD/BottomBand/BottomText"), Shown(language, table["l1_bottom"]));
        Level_Hints& hints = *HintsManager::Instance()->currentLevelHints;
        // With no hints the loop below would check nothing and still pass. Hint i takes key l1_
        // plus i + 1, so the first one shows l1_1.
        ASSERT_FALSE(hints.myAllHints.empty());
        for (size_t i = 0; i < hints.myAllHints.size(); ++i)
            EXPECT_EQ(hints.myAllHints[i]->myText->text,
                      Shown(language, table["l1_" + std::to_string(i + 1)]))
                << "hint " << i + 1;
        EXPECT_EQ(ShownSelected(game), std::vector<std::string>{language});
    }
}

TEST(LanguageSelector, AStoredLevelBeyondTheListStartsOverOnAChange) {
    struct Case {
        int stored;
        // The last index is 36, so 36 stays, while 37 and 80 go back to 0.
        int after;
    } cases[] = {{0, 0}, {36, 36}, {37, 0}, {80, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        GameHarness game;
        StartReturning(game);
        // Stored after the scene has loaded, so that it is the language change that meets the
        // value and not the start of the scene.
        Prefs::SetInt("Level", c.stored);
        game.Get<LanguageSelector>("/LanguageSelector").ChangeLanguage("German");
        EXPECT_EQ(Prefs::GetInt("Level"), c.after);
    }
}

TEST(LanguageSelector, PressingTheSelectedLanguageReloadsItAndChangesNoPicture) {
    GameHarness game;
    StartReturning(game);
    OpenLanguagePanelFromSettings(game);
    std::vector<Sprite> before = Pictures(game);
    // A text no table holds: it can only go away if the press writes the labels again, even though
    // the language is the same.
    game.Get<Text>("/HUD/SettingsPanel/Card/Title").text = "stale";
    game.Click("EnglishButton");
    EXPECT_EQ(Pictures(game), before);
    EXPECT_EQ(ShownSelected(game), std::vector<std::string>{"English"});
    EXPECT_EQ(game.TextOf("/HUD/SettingsPanel/Card/Title"), TableOf("English")["settings"]);
}

TEST(LanguageSelector, ALanguageWithoutATableShowsEnglishWithEnglishSelected) {
    GameHarness game;
    StartReturning(game);
    OpenLanguagePanelFromSettings(game);
    // Gives one button the unknown name, so that a button does match the request and English still
    // has to end up selected. The object keeps its path, so ShownSelected still finds it as
    // Turkish.
    game.Get<LanguageButton>(ButtonPath("Turkish")).Name = "Klingon";
    game.Get<LanguageSelector>("/LanguageSelector").ChangeLanguage("Klingon");
    game.Frames(1);
    // The fallback is stored too, not just shown.
    EXPECT_EQ(Prefs::GetString("Language"), "English");
    EXPECT_EQ(game.TextOf("/HUD/SettingsPanel/Card/Title"), "Settings");
    EXPECT_EQ(game.TextOf("/HUD/LanguagePanel/Card/Title"), "Choose Your Language");
    EXPECT_EQ(ShownSelected(game), std::vector<std::string>{"English"});
}

TEST(LanguageSelector, ClosingThePanelReportsTheLanguageInUse) {
    for (std::string language : {"English", "Arabic", "Indonesian"}) {
        SCOPED_TRACE(language);
        GameHarness game;
        StartReturning(game);
        OpenLanguagePanelFromSettings(game);
        game.Click(language + "Button");
        std::vector<std::string> events = game.Events();
        // Choosing a language reports nothing yet; the event comes once, when the panel closes.
        EXPECT_EQ(std::count(events.begin(), events.end(), language + "_selected"), 0);
        game.Click("LanguageCloseButton");
        events = game.Events();
        EXPECT_EQ(std::count(events.begin(), events.end(), language + "_selected"), 1);
        EXPECT_FALSE(game.IsActive("/HUD/LanguagePanel"));
        // Closing goes back to the settings panel the player came from.
        EXPECT_TRUE(game.IsActive("/HUD/SettingsPanel"));
    }
}

TEST(LanguageSelector, EveryLanguageButtonNamesATableAndShowsItsOwnName) {
    GameHarness game;
    StartReturning(game);
    OpenLanguagePanelFromSettings(game);
    // All presses happen in one scene, so each must also take the selection away from the language
    // before it.
    for (const std::string& language : kLanguages) {
        SCOPED_TRACE(language);
        EXPECT_EQ(game.Get<LanguageButton>(ButtonPath(language)).Name, language);
        EXPECT_TRUE(Resources::Exists("Languages/" + language));
        EXPECT_FALSE(game.TextOf(ButtonPath(language) + "/Label").empty());
        game.Click(language + "Button");
        EXPECT_EQ(Prefs::GetString("Language"), language);
        EXPECT_EQ(ShownSelected(game), std::vector<std::string>{language});
    }
}

TEST(LanguageSelector, AChangeInTheLevelMenuRelabelsEveryLevelButton) {
    for (std::string language : {"Spanish", "Arabic", "English"}) {
        SCOPED_TRACE(language);
        GameHarness game;
        Prefs::SetInt(kFirstTimeLanguageKey, 1);
        // French is none of the languages tried below, so each of them, English included, is a
        // real change.
        Prefs::SetString("Language", "French");
        game.LoadScene("Level Selection");
        game.Advance(1);  // the menu has written its labels, in French
        // Called directly, without going through a panel in this scene.
        game.Get<LanguageSelector>("/LanguageSelector").ChangeLanguage(language);
        EXPECT_EQ(Prefs::GetString("Language"), language);
        std::string word = TableOf(language)["level"];
        const std::vector<Ref<Level_Button>>& buttons = LevelSelection::Instance()->allLevelBtns;
        // Guards the loop below: an empty or short list would otherwise pass with buttons
        // unchecked.
        ASSERT_EQ(buttons.size(), 37u);
        for (const Ref<Level_Button>& button : buttons) {
            // levelNumber counts from 0, so the button with 0 shows 1. In Arabic the number stands
            // to the left of the shaped word, because the label holds text in the order it is
            // drawn.
            std::string number = std::to_string(button->levelNumber + 1);
            EXPECT_EQ(button->levelNumberText->text,
                      language == "Arabic" ? number + " " + ShapeArabic(word) : word + " " + number)
                << button->object().Path();
        }
    }
}

}  // namespace
}  // namespace ts
