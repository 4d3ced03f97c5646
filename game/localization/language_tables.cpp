/*
 * Finds, reads and checks the language tables, one JSON file for each language. The file names
 * found in the asset roots are the list of languages, so a new file is enough to add one.
 * ReadLanguageTable gives nothing for an absent or broken table, while CheckLanguageTable names
 * the problems and measures the other languages against the English keys.
 */
#include "game/localization/language_tables.h"

#include <algorithm>
#include <filesystem>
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
    // Goes through the forgiving reader, so a broken English table ends up as nothing rather than
    // as an exception inside another language's check.
    std::optional<std::map<std::string, std::string>> table = ReadLanguageTable(kDefaultLanguage);
    if (!table) return std::nullopt;
    std::set<std::string> keys;
    for (const auto& [key, value] : *table) keys.insert(key);
    return keys;
}

}  // namespace

std::optional<std::map<std::string, std::string>> ReadLanguageTable(std::string_view language) {
    const std::string path = LanguageTablePath(language);
    // An absent table and one that fails to parse give the same empty result, so a caller cannot
    // tell them apart.
    if (!Resources::Exists(path)) return std::nullopt;
    try {
        // When a key is given twice, the later value replaces the earlier one.
        std::map<std::string, std::string> table;
        for (LocalizationItem& item :
             LocalizationData::FromJson(ParseJsonText(Resources::LoadText(path))).items)
            table.insert_or_assign(std::move(item.key), std::move(item.value));
        return table;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool IsShippedLanguage(std::string_view language) {
    // The folders are scanned again on each call, and the name must match the file's exactly, case
    // included.
    const std::vector<std::string> names = LanguageNames();
    return std::find(names.begin(), names.end(), language) != names.end();
}

std::vector<std::string> LanguageNames() {
    // The set merges a language present in several roots into one name and puts the names in
    // sorted order.
    std::set<std::string> names;
    for (const std::filesystem::path& root : Resources::Roots()) {
        std::filesystem::path folder = root / "resources" / std::string(kLanguagesFolder);
        // A root need not have a languages folder; iterating over a missing one would throw.
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                names.insert(entry.path().stem().string());
    }
    return {names.begin(), names.end()};
}

std::string LanguageTablePath(std::string_view language) {
    return std::string(kLanguagesFolder) + "/" + std::string(language);
}

std::string LanguageTableFile(std::string_view language) {
    std::optional<std::filesystem::path> file = Resources::Locate(RelativeFile(language));
    // A file that is not found still yields its relative path, so the result is never empty but
    // does not prove that the file exists.
    return file ? file->string() : RelativeFile(language);
}

std::vector<std::string> CheckLanguageTable(const std::string& resourcePath, const Json& table) {
    LocalizationData data;
    try {
        data = LocalizationData::FromJson(table);
    } catch (const LoadError& e) {
        // A table that cannot be loaded as a whole has this as its only problem, since there are
        // no entries to compare.
        return {e.what()};
    }
    std::vector<std::string> problems = data.skipped;
    std::unordered_map<std::string, size_t> firstIndex;
    for (size_t i = 0; i < data.items.size(); ++i) {
        // emplace keeps the first index, so a key at items 0, 2 and 5 gives two problems, both
        // pointing back to items[0].
        auto [seen, fresh] = firstIndex.emplace(data.items[i].key, i);
        if (!fresh)
            problems.push_back("items[" + std::to_string(i) + "]: key \"" + data.items[i].key +
                               "\" is already given at items[" + std::to_string(seen->second) +
                               "]");
    }
    // English is the measure for the others and is not compared with itself. The path must have
    // the form LanguageTablePath gives, without an extension, for this to match.
    if (resourcePath == LanguageTablePath(kDefaultLanguage)) return problems;
    // Without a readable English table this step adds nothing. Missing keys are listed in sorted
    // order, while keys that English lacks are not reported.
    if (std::optional<std::set<std::string>> english = EnglishKeys())
        for (const std::string& key : *english)
            if (!firstIndex.contains(key))
                problems.push_back("no entry for \"" + key + "\", which the English table has");
    return problems;
}

}  // namespace ts
