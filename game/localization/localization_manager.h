#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "game/core/abstract_singleton.h"

namespace ts {

template <class T>
class Describer;
class LocalizedText;

// Holds the table of the current language and answers lookups. The language is the string
// under the preferences key "Language" (default "English") and names the table, the text
// resource "Languages/" + language. "Arabic" is shown right-to-left (see ShapeArabic).
class LocalizationManager : public AbstractSingleton<LocalizationManager> {
  public:
    // Every label that registered itself, in registration order; entries are never removed.
    std::vector<Ref<LocalizedText>> allLocalizedTextList;

    // Makes `language` current and stores it, then loads its table and refreshes every
    // label. A language without a table leaves the table empty (every label shows its key).
    // A malformed table is reported with its file and place, leaves the table empty and
    // refreshes nothing.
    void LoadLanguage(std::string language);
    // The table's value for `key`, or `key` itself when the table has none.
    std::string GetLocalizedValue(const std::string& key) const;
    // Read from the preferences store on every call.
    std::string GetCurrentLanguage() const;
    void UpdateLocalizedTexts();

    void OnFirstFrame() override;

    static void Describe(Describer<LocalizationManager>& d);

  private:
    // False (and logged) when the table exists but cannot be used.
    bool ReadTable(const std::string& language);

    std::unordered_map<std::string, std::string> localizedTexts;
    std::string currentLanguage = "English";
};

}  // namespace ts
