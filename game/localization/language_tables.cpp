#include "game/localization/language_tables.h"

#include <optional>
#include <set>
#include <unordered_map>

#include "engine/resources/resources.h"
#include "game/localization/json_text.h"
#include "game/localization/localization_data.h"

namespace ts {

namespace {

std::string RelativeFile(std::string_view language) {
    return "resources/" + LanguageTablePath(language) + ".json";
}

// The English keys, or nothing when the English table is absent or broken (its own check
// reports that).
std::optional<std::set<std::string>> EnglishKeys() {
    const std::string path = LanguageTablePath(kDefaultLanguage);
    if (!Resources::Exists(path)) return std::nullopt;
    try {
        std::set<std::string> keys;
        for (const LocalizationItem& item :
             LocalizationData::FromJson(ParseJsonText(Resources::LoadText(path))).items)
            keys.insert(item.key);
        return keys;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string LanguageTablePath(std::string_view language) {
    return std::string(kLanguagesFolder) + "/" + std::string(language);
}

std::string LanguageTableFile(std::string_view language) {
    std::optional<std::filesystem::path> file = Resources::Locate(RelativeFile(language));
    return file ? file->string() : RelativeFile(language);
}

std::vector<std::string> CheckLanguageTable(const std::string& resourcePath, const Json& table) {
    LocalizationData data;
    try {
        data = LocalizationData::FromJson(table);
    } catch (const LoadError& e) {
        return {e.what()};
    }
    std::vector<std::string> problems;
    std::unordered_map<std::string, size_t> firstIndex;
    for (size_t i = 0; i < data.items.size(); ++i) {
        auto [seen, fresh] = firstIndex.emplace(data.items[i].key, i);
        if (!fresh)
            problems.push_back("items[" + std::to_string(i) + "]: key \"" + data.items[i].key +
                               "\" is already given at items[" + std::to_string(seen->second) +
                               "]");
    }
    if (resourcePath == LanguageTablePath(kDefaultLanguage)) return problems;
    if (std::optional<std::set<std::string>> english = EnglishKeys())
        for (const std::string& key : *english)
            if (!firstIndex.contains(key))
                problems.push_back("no entry for \"" + key + "\", which the English table has");
    return problems;
}

}  // namespace ts
