/*
 * Prepares a level's hint list and its texts when the level starts. OnFirstFrame loads the stored
 * language, creates one hidden line per entry of allHints, hands itself to HintsManager and sends
 * the texts to UIManager. HintsManager later switches the lines in myAllHints on and off, so that
 * list must be filled before a hint is asked for.
 */
#include "game/hud/level_hints.h"

#include "engine/core/describe.h"
#include "engine/prefs/prefs.h"
#include "game/hud/hint_text.h"
#include "game/hud/hints_manager.h"
#include "game/hud/ui_manager.h"
#include "game/localization/localization_manager.h"

namespace ts {

namespace {

constexpr const char* kTopKey = "top";
constexpr const char* kBottomKey = "bottom";
constexpr const char* kWinKey = "win";
constexpr const char* kFailKey = "fail";

}  // namespace

void Level_Hints::OnFirstFrame() {
    // The language is loaded before UpdateTopBottomText looks up any text; English is used when
    // none is stored.
    LocalizationManager::Instance()->LoadLanguage(Prefs::GetString("Language", "English"));
    BuildHintLines();
    HintsManager::Instance()->currentLevelHints = this;
    UpdateTopBottomText();
}

void Level_Hints::BuildHintLines() {
    myAllHints.clear();
    UIManager& ui = *UIManager::Instance();
    // Without a template the level simply has no hint lines; myAllHints stays empty.
    if (!ui.hintTextPrefab) return;
    for (size_t i = 0; i < allHints.size(); ++i) {
        HintText& line = ui.hintTextPrefab.Create(ui.hintsContents.get());
        // A picture level with fewer sprites than hints keeps the template's sprite on the
        // remaining lines.
        if (isPicsBased && i < allHintsSprites.size()) line.myhintSprite = allHintsSprites[i];
        // Only the position counts, not the string in allHints: with the prefix "l1_", entry 0
        // gets the key "l1_1" and the number 1.
        line.myKey = LineKey(i);
        line.hintNumber = static_cast<int>(i) + 1;
        line.isPicsBased = isPicsBased;
        line.object().SetActive(false);
        myAllHints.emplace_back(&line);
    }
}

void Level_Hints::UpdateTopBottomText() {
    const LocalizationManager& localization = *LocalizationManager::Instance();
    std::string top = localization.GetLocalizedValue(keyPreName + kTopKey);
    std::string bottom;
    if (ShowsBottomText()) bottom = localization.GetLocalizedValue(keyPreName + kBottomKey);
    std::string win;
    std::string fail;
    // In other languages win and fail stay empty, and passing them on clears both labels.
    if (localization.GetCurrentLanguage() == "English") {
        win = localization.GetLocalizedValue(keyPreName + kWinKey);
        fail = localization.GetLocalizedValue(keyPreName + kFailKey);
    }
    UIManager::Instance()->ShowTopAndBottomTexts(top, bottom, win, fail);
}

std::vector<std::string> Level_Hints::ShownKeys() const {
    std::vector<std::string> keys{keyPreName + kTopKey};
    if (ShowsBottomText()) keys.push_back(keyPreName + kBottomKey);
    keys.push_back(keyPreName + kWinKey);
    keys.push_back(keyPreName + kFailKey);
    if (!isPicsBased)
        for (size_t i = 0; i < allHints.size(); ++i) keys.push_back(LineKey(i));
    return keys;
}

std::string Level_Hints::LineKey(size_t index) const {
    return keyPreName + std::to_string(index + 1);
}

void Level_Hints::Describe(Describer<Level_Hints>& d) {
    d.Field("isPicsBased", &Level_Hints::isPicsBased)
        .Field("keyPreName", &Level_Hints::keyPreName)
        .Field("allHints", &Level_Hints::allHints)
        .Field("allHintsSprites", &Level_Hints::allHintsSprites)
        .Method("UpdateTopBottomText", &Level_Hints::UpdateTopBottomText);
}

}  // namespace ts
