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

    // Makes `language` current and stores it, then loads its table over the English one
    // and refreshes every label, so a key the table lacks shows in English. A language the
    // game does not ship is taken as English, with a warning. A table that cannot be read
    // is reported with its file and place and English is shown; a bad entry is reported
    // and only its key shows in English.
    void LoadLanguage(std::string language);
    // The table's value for `key`, or `key` itself when the table has none.
    std::string GetLocalizedValue(const std::string& key) const;
    // Read from the preferences store on every call.
    std::string GetCurrentLanguage() const;
    void UpdateLocalizedTexts();

    void OnFirstFrame() override;

    static void Describe(Describer<LocalizationManager>& d);

  private:
    // Adds the table's entries, reporting what cannot be used.
    void ReadTable(const std::string& language);

    std::unordered_map<std::string, std::string> localizedTexts;
    std::string currentLanguage = "English";
};

}  // namespace ts
