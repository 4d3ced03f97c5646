/*
 * Keeps a label's Text in step with the language: creation finds the Text, fills it and joins the
 * manager's list, through which later changes reach UpdateText.
 */
#include "game/localization/localized_text.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "game/localization/arabic_shaper.h"
#include "game/localization/language_tables.h"
#include "game/localization/localization_manager.h"

namespace ts {

void LocalizedText::OnCreated() {
    // Must come before UpdateText, which writes nothing without a Text.
    textComponent = object().GetComponent<Text>();
    UpdateText();
    AddMeInList();
}

void LocalizedText::AddMeInList() {
    std::vector<Ref<LocalizedText>>& list = LocalizationManager::Instance()->allLocalizedTextList;
    // A label already listed leaves here, so it is refreshed once per walk of the list.
    if (std::find(list.begin(), list.end(), Ref<LocalizedText>(this)) != list.end()) return;
    list.emplace_back(this);
    UpdateText();
}

void LocalizedText::UpdateText() {
    const LocalizationManager& manager = *LocalizationManager::Instance();
    std::string value = manager.GetLocalizedValue(key);
    TextAlignment alignment = TextAlignment::Left;
    if (manager.GetCurrentLanguage() == kArabicLanguage) {
        value = ShapeArabic(value);
        alignment = TextAlignment::Right;
    }
    if (!textComponent) return;
    // With the flag off, the alignment the Text already has stays, in Arabic too.
    if (useAlignment) textComponent->alignment = alignment;
    textComponent->text = std::move(value);
}

void LocalizedText::Describe(Describer<LocalizedText>& d) {
    d.Field("useAlignment", &LocalizedText::useAlignment)
        .Field("key", &LocalizedText::key)
        .Method("UpdateText", &LocalizedText::UpdateText);
}

}  // namespace ts
