/*
 * Collects the keys of the scene's labels, then loads each language table in turn and looks every
 * key up in it.
 */
#include "tests/game/support/label_keys.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localized_text.h"

namespace ts {

// The localization manager must already exist. Afterwards the last table visited stays loaded, and
// a key used by two labels is reported twice per language.
std::vector<std::string> LabelKeysMissingFromTables(Engine& engine) {
    std::vector<std::string> keys;
    engine.ForEachObject(
        [&](SceneObject& o) {
            for (const LocalizedText* label : o.GetComponents<LocalizedText>())
                keys.push_back(label->key);
        },
        true);
    if (keys.empty()) return {"the scene has no localized label at all"};
    std::vector<std::string> missing;
    const std::filesystem::path tables =
        std::filesystem::path(TENSTEPS_ASSET_DIR) / "resources" / "Languages";
    for (const auto& table : std::filesystem::directory_iterator(tables)) {
        const std::string language = table.path().stem().string();
        LocalizationManager::Instance()->LoadLanguage(language);
        // A lookup that returns the key itself counts as missing, so a translation spelled exactly
        // like its key is reported too.
        for (const std::string& key : keys)
            if (LocalizationManager::Instance()->GetLocalizedValue(key) == key)
                missing.push_back(language + ": " + key);
    }
    return missing;
}

}  // namespace ts
