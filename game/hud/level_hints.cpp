#include "game/hud/level_hints.h"

#include "engine/core/describe.h"
#include "engine/prefs/prefs.h"
#include "game/hud/hint_text.h"
#include "game/hud/hints_manager.h"
#include "game/hud/ui_manager.h"
#include "game/localization/localization_manager.h"

namespace ts {

void Level_Hints::OnFirstFrame() {
    LocalizationManager::Instance()->LoadLanguage(Prefs::GetString("Language", "English"));
    BuildHintLines();
    HintsManager::Instance()->currentLevelHints = this;
    UpdateTopBottomText();
}

void Level_Hints::BuildHintLines() {
    myAllHints.clear();
    UIManager& ui = *UIManager::Instance();
    if (!ui.hintTextPrefab) return;
    for (size_t i = 0; i < allHints.size(); ++i) {
        HintText& line = ui.hintTextPrefab.Create(ui.hintsContents.get());
        if (isPicsBased && i < allHintsSprites.size()) line.myhintSprite = allHintsSprites[i];
        line.myKey = keyPreName + std::to_string(i + 1);
        line.hintNumber = static_cast<int>(i) + 1;
        line.isPicsBased = isPicsBased;
        line.object().SetActive(false);
        myAllHints.emplace_back(&line);
    }
}

void Level_Hints::UpdateTopBottomText() {
    const LocalizationManager& localization = *LocalizationManager::Instance();
    std::string top = localization.GetLocalizedValue(keyPreName + "top");
    std::string bottom = localization.GetLocalizedValue(keyPreName + "bottom");
    std::string win;
    std::string fail;
    if (localization.GetCurrentLanguage() == "English") {
        win = localization.GetLocalizedValue(keyPreName + "win");
        fail = localization.GetLocalizedValue(keyPreName + "fail");
    }
    if (keyPreName == "l10_") bottom.clear();
    UIManager::Instance()->ShowTopAndBottomTexts(top, bottom, win, fail);
}

void Level_Hints::Describe(Describer<Level_Hints>& d) {
    d.Field("isPicsBased", &Level_Hints::isPicsBased)
        .Field("keyPreName", &Level_Hints::keyPreName)
        .Field("allHints", &Level_Hints::allHints)
        .Field("allHintsSprites", &Level_Hints::allHintsSprites)
        .Method("UpdateTopBottomText", &Level_Hints::UpdateTopBottomText);
}

}  // namespace ts
