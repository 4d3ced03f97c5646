#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_info.h"

namespace ts {

inline constexpr std::string_view kLanguagePrefsKey = "Language";
inline constexpr std::string_view kDefaultLanguage = "English";
// The one language shown right-to-left.
inline constexpr std::string_view kArabicLanguage = "Arabic";
// The resource folder of the tables; a table is named after its language.
inline constexpr std::string_view kLanguagesFolder = "Languages";
// The key under which each table gives its language's own name ("Deutsch", "العربية").
inline constexpr std::string_view kLanguageNameKey = "language_name";

// "Languages/" + language, the text resource of a language's table.
std::string LanguageTablePath(std::string_view language);
// The table's file in the asset roots, for messages; the expected place when there is none.
std::string LanguageTableFile(std::string_view language);

// The table of `language` as it is looked up (a later entry of a key wins); nothing when
// the table is absent or broken.
std::optional<std::map<std::string, std::string>> ReadLanguageTable(std::string_view language);
// The languages whose tables lie in the asset roots, sorted.
std::vector<std::string> LanguageNames();
// Whether `language` is among them. Only such a name may pick a table: a stored name is
// outside input, and anything else would be taken as a path.
bool IsShippedLanguage(std::string_view language);

// What the validator reports about one table (`resourcePath` is "Languages/<language>"):
// its shape, keys given twice, and every key of the English table it lacks, since a
// missing key shows the player the key itself.
std::vector<std::string> CheckLanguageTable(const std::string& resourcePath, const Json& table);

}  // namespace ts
