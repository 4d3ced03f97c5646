/*
 * Fills one lookup map from the language tables and pushes the result to the labels. The first
 * frame loads the stored language, and a later change takes the same path through LoadLanguage:
 * check the name, store it, rebuild the map, refresh. Labels call back into GetLocalizedValue and
 * GetCurrentLanguage while they refresh, so the map and the stored name must both be set by then.
 */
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
    // English skips the check, as it is also the fallback; with no English table the texts show
    // their keys.
    if (language != kDefaultLanguage && !IsShippedLanguage(language)) {
        Log::Warning("language \"" + language + "\" is not one the game has; using " +
                     std::string(kDefaultLanguage));
        language = kDefaultLanguage;
    }
    currentLanguage = language;
    Prefs::SetString(kLanguagePrefsKey, language);
    localizedTexts.clear();
    // English goes in first and the chosen table overwrites it key by key: if English has A and B
    // and the other table only A, B stays English.
    if (language != kDefaultLanguage) ReadTable(std::string(kDefaultLanguage));
    ReadTable(language);
    UpdateLocalizedTexts();
}

void LocalizationManager::ReadTable(const std::string& language) {
    const std::string path = LanguageTablePath(language);
    if (!Resources::Exists(path)) return;
    const std::string instead =
        language == kDefaultLanguage ? "texts show their keys" : "English is shown";
    try {
        // Parsing and checking finish before the first insert, so a table that throws here leaves
        // the English entries as they were.
        LocalizationData data =
            LocalizationData::FromJson(ParseJsonText(Resources::LoadText(path)));
        for (const std::string& problem : data.skipped)
            Log::Error(LanguageTableFile(language) + ": " + problem + " (the entry is skipped; " +
                       instead + " for it)");
        for (LocalizationItem& item : data.items)
            localizedTexts.insert_or_assign(std::move(item.key), std::move(item.value));
    } catch (const SceneDataError& e) {
        Log::Error(std::string(e.what()) + " (the table is not used; " + instead + ")");
    } catch (const std::exception& e) {
        Log::Error(LanguageTableFile(language) + ": " + e.what() + " (the table is not used; " +
                   instead + ")");
    }
}

void LocalizationManager::UpdateLocalizedTexts() {
    for (LocalizedText* label : Engine::Current().FindObjectsOfType<LocalizedText>())
        label->UpdateText();
    // A copy is walked, so a label that registers itself during the refresh cannot invalidate the
    // loop.
    std::vector<Ref<LocalizedText>> registered = allLocalizedTextList;
    for (const Ref<LocalizedText>& label : registered)
        if (label) label->UpdateText();
}

void LocalizationManager::Describe(Describer<LocalizationManager>& d) {
    d.Method("LoadLanguage", &LocalizationManager::LoadLanguage)
        .Method("UpdateLocalizedTexts", &LocalizationManager::UpdateLocalizedTexts);
}

}  // namespace ts
