#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/render/color_tags.h"
#include "engine/render/text.h"
#include "engine/resources/resources.h"
#include "game/hud/ui_manager.h"
#include "game/localization/arabic_shaper.h"
#include "game/localization/language_tables.h"
#include "game/localization/visible_texts.h"
#include "game/services/consent_platform.h"
#include "tests/game/support/game_harness.h"

// What code writes into labels, which the validator cannot see: in every language, each
// label of the screens a player goes through (shown or waiting in a closed panel) holds the
// language's table values, with only non-words around them.
namespace ts {
namespace {

// The texts a label may be made of in `language`, longest first so that a long value is
// taken whole before a shorter one inside it.
std::vector<std::string> TableTexts(const std::string& language) {
    std::vector<std::string> texts;
    auto add = [&](const std::string& text) {
        texts.push_back(text);
        if (language == kArabicLanguage) texts.push_back(ShapeArabic(text));
    };
    std::optional<std::map<std::string, std::string>> table = ReadLanguageTable(language);
    if (table)
        for (const auto& [key, value] : *table) add(value);
    // The language panel names every language in its own words, the Arabic one shaped.
    for (const std::string& other : LanguageNames())
        if (auto own = ReadLanguageTable(other))
            if (auto name = own->find(std::string(kLanguageNameKey)); name != own->end()) {
                texts.push_back(name->second);
                texts.push_back(ShapeArabic(name->second));
            }
    std::sort(texts.begin(), texts.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return texts;
}

std::string WithoutTexts(std::string text, const std::vector<std::string>& texts) {
    for (const std::string& value : texts) {
        if (value.empty()) continue;
        for (size_t at = text.find(value); at != std::string::npos; at = text.find(value, at))
            text.replace(at, value.size(), " ");
    }
    return text;
}

// Every label, active or not, whose text is not the table's: "path: text".
std::vector<std::string> Untranslated(const Engine& engine, const std::string& language) {
    std::vector<std::string> texts = TableTexts(language);
    std::vector<std::string> found;
    engine.ForEachObject(
        [&](SceneObject& object) {
            const Text* label = object.GetComponent<Text>();
            if (!label) return;
            std::string plain;
            for (const TextRun& run : ParseColorTags(label->text, Color())) plain += run.text;
            if (!IsNonWord(WithoutTexts(plain, texts)))
                found.push_back(object.Path() + ": " + label->text);
        },
        true);
    return found;
}

class ShownTexts : public ::testing::TestWithParam<const char*> {
  protected:
    // A new player in `language`: nothing stored but the language itself.
    ShownTexts() : game("") {
        Prefs::SetString(std::string(kLanguagePrefsKey), GetParam());
        Prefs::DeleteKey("FirstTimeLanguage");
        Prefs::DeleteKey(kPurposeConsentsKey);
        Prefs::DeleteKey(kGdprAppliesKey);
    }

    void ExpectTranslated(const char* where) {
        EXPECT_EQ(Untranslated(game.engine(), GetParam()), std::vector<std::string>{}) << where;
    }

    void Show(const char* templatePath) {
        Instantiate(*Resources::LoadTemplate(templatePath));
        game.Frames(2);
    }

    GameHarness game;
};

TEST_P(ShownTexts, EveryScreenShowsTheLanguagesOwnTexts) {
    game.LoadScene("Splash");
    game.Advance(0.5);
    ExpectTranslated("the welcome screen");
    game.Click("PlayButton");
    game.Advance(0.5);
    ExpectTranslated("the consent form over the loading");
    game.Click("ConsentAccept");

    game.LoadScene("GamePlay");
    game.Advance(3);
    ExpectTranslated("the first level with its language panel");
    Show("Ads/RewardedVideo");
    Show("Services/ReviewPrompt");
    ExpectTranslated("a rewarded video and the rating card over the level");
    UIManager::Instance()->ShowLevelWinScreen(1);
    game.Advance(1.5);
    ExpectTranslated("the win screen");
    UIManager::Instance()->ShowLevelLoseScreen(0);
    game.Advance(0.5);
    ExpectTranslated("the lose screen");

    game.LoadScene("Level Selection");
    game.Advance(2.5);
    ExpectTranslated("the level grid");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShownTexts,
                         ::testing::Values("Arabic", "English", "French", "German", "Indonesian",
                                           "Portuguese", "Russian", "Spanish", "Turkish"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace ts
