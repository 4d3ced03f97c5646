#include "game/localization/localization_manager.h"

#include <exception>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_data_error.h"
#include "game/localization/json_text.h"
#include "game/localization/language_tables.h"
#include "game/localization/localization_data.h"
#include "game/localization/localized_text.h"

namespace ts {

std::string LocalizationManager::GetCurrentLanguage() const {
    return Prefs::GetString(kLanguagePrefsKey, kDefaultLanguage);
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    auto it = localizedTexts.find(key);
    return it == localizedTexts.end() ? key : it->second;
}

void LocalizationManager::OnFirstFrame() {
    LoadLanguage(GetCurrentLanguage());
}

void LocalizationManager::LoadLanguage(std::string language) {
    currentLanguage = language;
    Prefs::SetString(kLanguagePrefsKey, language);
    localizedTexts.clear();
    if (!ReadTable(language)) return;
    UpdateLocalizedTexts();
}

bool LocalizationManager::ReadTable(const std::string& language) {
    const std::string path = LanguageTablePath(language);
    if (!Resources::Exists(path)) return true;
    std::string problem;
    try {
        LocalizationData data =
            LocalizationData::FromJson(ParseJsonText(Resources::LoadText(path)));
        for (LocalizationItem& item : data.items)
            localizedTexts.insert_or_assign(std::move(item.key), std::move(item.value));
        return true;
    } catch (const SceneDataError& e) {
        problem = e.what();
    } catch (const std::exception& e) {
        problem = LanguageTableFile(language) + ": " + e.what();
    }
    localizedTexts.clear();
    Log::Error(problem + " (the table is not used; texts show their keys)");
    return false;
}

void LocalizationManager::UpdateLocalizedTexts() {
    for (LocalizedText* label : Engine::Current().FindObjectsOfType<LocalizedText>())
        label->UpdateText();
    std::vector<Ref<LocalizedText>> registered = allLocalizedTextList;
    for (const Ref<LocalizedText>& label : registered)
        if (label) label->UpdateText();
}

void LocalizationManager::Describe(Describer<LocalizationManager>& d) {
    d.Method("LoadLanguage", &LocalizationManager::LoadLanguage)
        .Method("UpdateLocalizedTexts", &LocalizationManager::UpdateLocalizedTexts);
}

}  // namespace ts
