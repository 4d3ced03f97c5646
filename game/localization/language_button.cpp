/*
 * Keeps a button's sprite in step with the stored language by reading the preference again on
 * every update, so no change event has to reach it.
 */
#include "game/localization/language_button.h"

#include "engine/core/describe.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "game/localization/language_tables.h"

namespace ts {

void LanguageButton::OnActivated() {
    myImage = object().GetComponent<Image>();
    ShowPicture();
}

void LanguageButton::OnUpdate() {
    ShowPicture();
}

void LanguageButton::ShowPicture() {
    if (!myImage) return;
    // With nothing stored yet, the button of the default language shows as selected.
    bool selected = Prefs::GetString(kLanguagePrefsKey, kDefaultLanguage) == Name;
    myImage->sprite = selected ? selectedSprite : deselectedSprite;
}

void LanguageButton::Describe(Describer<LanguageButton>& d) {
    d.Field("Name", &LanguageButton::Name)
        .Field("selectedSprite", &LanguageButton::selectedSprite)
        .Field("deselectedSprite", &LanguageButton::deselectedSprite);
}

}  // namespace ts
