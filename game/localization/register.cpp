/*
 * Makes the localization scripts known to the type registry by name and hooks the table and label
 * checks into the asset validator.
 */
#include "game/localization/register.h"

#include "engine/core/describe.h"
#include "engine/resources/validator.h"
#include "game/localization/fix_arabic_3d_text.h"
#include "game/localization/json_file_validator.h"
#include "game/localization/language_button.h"
#include "game/localization/language_selector.h"
#include "game/localization/language_tables.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localized_text.h"
#include "game/localization/visible_texts.h"

namespace ts {

void RegisterLocalizationGameTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<LocalizationManager>("LocalizationManager");
    registry.Register<LocalizedText>("LocalizedText");
    registry.Register<FixArabic3DText>("FixArabic3DText");
    registry.Register<JsonFileValidator>("JsonFileValidator");
    registry.Register<LanguageSelector>("LanguageSelector");
    registry.Register<LanguageButton>("LanguageButton");
    // A function-local static is initialised once, so a second call registers the types again but
    // does not add the checks twice.
    static const bool tablesChecked = [] {
        Validators::Add(std::string(kLanguagesFolder), CheckLanguageTable);
        // The factory itself is passed, not a check it made, so the tables need not be read here.
        Validators::AddObjectCheck(MakeVisibleTextCheck);
        return true;
    }();
    (void)tablesChecked;
}

}  // namespace ts
