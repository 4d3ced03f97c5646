#pragma once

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

// "Languages/" + language, the text resource of a language's table.
std::string LanguageTablePath(std::string_view language);
// The table's file in the asset roots, for messages; the expected place when there is none.
std::string LanguageTableFile(std::string_view language);

// What the validator reports about one table (`resourcePath` is "Languages/<language>"):
// its shape, keys given twice, and every key of the English table it lacks, since a
// missing key shows the player the key itself.
std::vector<std::string> CheckLanguageTable(const std::string& resourcePath, const Json& table);

}  // namespace ts
