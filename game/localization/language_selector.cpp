/*
 * Opens the language panel on the first start and, when a language is chosen, reloads the table
 * and refreshes the labels already on screen. ChangeLanguage picks the refresh by the active
 * scene's name: the play scene updates its hints and the level's top and bottom text, other scenes
 * their level buttons. In both, LoadLanguage comes before the labels are told to update.
 */
#include "game/localization/language_selector.h"

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "game/core/game_manager.h"
#include "game/hud/hint_text.h"
#include "game/hud/hints_manager.h"
#include "game/hud/level_hints.h"
#include "game/localization/language_tables.h"
#include "game/localization/localization_manager.h"
#include "game/menu/level_button.h"
#include "game/menu/level_selection.h"
#include "game/services/ga_aanalytics.h"

namespace ts {

namespace {

// Compared with the active scene's name; a play scene under another name would get the menu
// refresh.
constexpr std::string_view kPlaySceneName = "GamePlay";
constexpr std::string_view kLevelKey = "Level";

}  // namespace

void LanguageSelector::OnFirstFrame() {
    if (Prefs::GetInt(kFirstTimeLanguageKey, 0) != 0) {
        if (languagePanel) languagePanel->SetActive(false);
        return;
    }
    if (languagePanel) languagePanel->SetActive(true);
    // Stored as soon as the panel opens, not when a language is picked, so leaving the game
    // without choosing still counts as the first time.
    Prefs::SetInt(kFirstTimeLanguageKey, 1);
    Prefs::Save();
}

void LanguageSelector::ToggleLanguagePanel() {
    if (languagePanel) languagePanel->SetActive(!languagePanel->activeSelf());
}

void LanguageSelector::ChangeLanguage(std::string language) {
    if (Engine::Current().activeScene().name == kPlaySceneName)
        RefreshPlayScene(language);
    else
        RefreshMenuScene(language);
    // One save covers the preferences written by either branch.
    Prefs::Save();
}

void LanguageSelector::RefreshPlayScene(const std::string& language) {
    LocalizationManager::Instance()->LoadLanguage(language);
    if (Level_Hints* hints = HintsManager::Instance()->currentLevelHints.get())
        for (const Ref<HintText>& line : hints->myAllHints)
            if (line) line->UpdateText();

    // The stored level is an index into levelsNames: with 40 names, 39 is kept and 40 goes back to
    // 0.
    GameManager& game = *GameManager::Instance();
    // A stored level beyond this scene's list would select no level on the next load.
    if (Prefs::GetInt(kLevelKey, 0) >= static_cast<int>(game.levelsNames.size()))
        Prefs::SetInt(kLevelKey, 0);
    if (game.levelObj)
        if (Level_Hints* levelHints = game.levelObj->GetComponentInChildren<Level_Hints>())
            levelHints->UpdateTopBottomText();
}

void LanguageSelector::RefreshMenuScene(const std::string& language) {
    // LanguageButton compares its Name with this preference, so storing it moves the selected
    // picture.
    Prefs::SetString(kLanguagePrefsKey, language);
    LocalizationManager::Instance()->LoadLanguage(language);
    // Looked up, not made: a scene without a level grid has no level labels to refresh.
    if (LevelSelection* selection = Engine::Current().FindObjectOfType<LevelSelection>())
        for (const Ref<Level_Button>& button : selection->allLevelBtns)
            if (button) button->CheckLevelText();
}

void LanguageSelector::OffPanelEvent() {
    // Sends a name such as "Arabic_selected", whether or not the language was changed while the
    // panel was open.
    GA_Aanalytics::GA_CustomDesingEvent(Prefs::GetString(kLanguagePrefsKey, kDefaultLanguage) +
                                        "_selected");
}

void LanguageSelector::Describe(Describer<LanguageSelector>& d) {
    d.Field("languagePanel", &LanguageSelector::languagePanel)
        .Method("ToggleLanguagePanel", &LanguageSelector::ToggleLanguagePanel)
        .Method("ChangeLanguage", &LanguageSelector::ChangeLanguage)
        .Method("OffPanelEvent", &LanguageSelector::OffPanelEvent);
}

}  // namespace ts
