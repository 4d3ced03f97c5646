#pragma once

namespace ts {

// Registers LocalizationManager, LocalizedText, FixArabic3DText and JsonFileValidator, and
// marks "Languages" as a folder of text tables for the asset validator, with the check of
// every table; safe to call again.
void RegisterLocalizationGameTypes();

}  // namespace ts
