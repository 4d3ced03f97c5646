/*
 * Finds labels whose words do not come from the language tables. MakeVisibleTextCheck reads the
 * tables once and returns a check that keeps what it needs from them, to be given one object at a
 * time. Unbound texts go through IsNonWord, which strips colour tags, decodes the UTF-8 and asks
 * FriBidi for the direction type of the characters.
 */
#include "game/localization/visible_texts.h"

#include <fribidi.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/render/color_tags.h"
#include "engine/render/text.h"
#include "game/localization/language_tables.h"
#include "game/localization/localized_text.h"

namespace ts {

namespace {

std::vector<FriBidiChar> Decode(std::string_view utf8) {
    // A character takes at least one byte, so the byte count is room enough; "✓" has 3 bytes, gets
    // 4 slots and is cut to 1.
    std::vector<FriBidiChar> out(utf8.size() + 1);
    FriBidiStrIndex count = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, utf8.data(), static_cast<FriBidiStrIndex>(utf8.size()), out.data());
    out.resize(static_cast<size_t>(count));
    return out;
}

// A letter of any script is a character with a writing direction of its own; digits, signs,
// spaces and emoji take theirs from what stands around them.
bool IsLetter(FriBidiChar c) {
    return FRIBIDI_IS_LETTER(fribidi_get_bidi_type(c));
}

bool IsDigit(FriBidiChar c) {
    return FRIBIDI_IS_NUMBER(fribidi_get_bidi_type(c));
}

std::string WithoutColorTags(std::string_view text) {
    std::string plain;
    // Without this the letters inside a tag would count as a word.
    for (const TextRun& run : ParseColorTags(text, Color())) plain += run.text;
    return plain;
}

// Each language's own name, as its table gives it.
std::set<std::string> LanguageOwnNames(const std::vector<std::string>& languages) {
    std::set<std::string> names;
    for (const std::string& language : languages)
        if (auto table = ReadLanguageTable(language))
            if (auto name = table->find(std::string(kLanguageNameKey)); name != table->end())
                names.insert(name->second);
    return names;
}

}  // namespace

bool IsNonWord(std::string_view text) {
    std::vector<FriBidiChar> chars = Decode(WithoutColorTags(text));
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!IsLetter(chars[i])) continue;
        // In "x3" the x is let through because 3 follows; in "3x" or "x 3" it counts as a letter
        // and the text is a word.
        bool countSign = chars[i] == 'x' && i + 1 < chars.size() && IsDigit(chars[i + 1]);
        if (!countSign) return false;
    }
    return true;
}

ObjectCheck MakeVisibleTextCheck() {
    const std::vector<std::string> languages = LanguageNames();
    if (languages.empty()) return {};
    std::optional<std::map<std::string, std::string>> english = ReadLanguageTable(kDefaultLanguage);
    std::set<std::string> ownNames = LanguageOwnNames(languages);
    return [english = std::move(english),
            ownNames = std::move(ownNames)](const SceneObject& object) -> std::vector<std::string> {
        const Text* label = object.GetComponent<Text>();
        if (!label) return {};
        // A bound label is judged by its key alone, since UpdateText replaces the text stored in
        // the scene.
        if (const LocalizedText* bound = object.GetComponent<LocalizedText>()) {
            // Without a readable English table its own check says what is wrong.
            if (!english || english->contains(bound->key)) return {};
            return {"LocalizedText: key \"" + bound->key +
                    "\" is in no language table, so the label would show the key itself"};
        }
        // An own name must equal the whole text exactly, colour tags included.
        if (label->text.empty() || IsNonWord(label->text) || ownNames.contains(label->text))
            return {};
        return {"text: shows \"" + label->text +
                "\", which is not from the language tables: bind the label to a key with a "
                "LocalizedText"};
    };
}

}  // namespace ts
