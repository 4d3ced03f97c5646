/*
 * Checks which label texts count as needing no translation, then runs the asset validator over a
 * small scratch root and compares its whole report. The fixture writes two language tables, a
 * template and a scene that includes it, and the test hands the path of that root straight to
 * ValidateAssets.
 */
#include <string>
#include <vector>

#include "engine/resources/validator.h"
#include "game/localization/visible_texts.h"
#include "localization_scene.h"

namespace ts {
namespace {

// Letters inside a color tag do not count, so the tagged "(12)" is a non-word and the tagged
// "(ok)" is not. An "x" passes in front of a number, as in "x3", but not alone or after one, as in
// "3x".
TEST(NonWords, AreTextsWithNoLetterOfAnyScript) {
    const struct {
        const char* text;
        bool nonWord;
    } cases[] = {
        {"", true},
        {"03 / 10", true},
        {"00:00", true},
        {"0/3", true},
        {"+3", true},
        {"٣ / ١٠", true},
        {"x3", true},
        {"⭐ ✓ →", true},
        {"🎬", true},
        {"<color=#4CAF50>(12)</color>", true},
        {"X", false},
        {"x", false},
        {"3x", false},
        {"Level 3", false},
        {"Accept all", false},
        {"Français", false},
        {"مستوى", false},
        {"<color=#4CAF50>(ok)</color>", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsNonWord(c.text), c.nonWord) << c.text;
}

// A table pair, a template whose labels try every kind of text, and a scene that includes it
// and adds a literal of its own.
class VisibleTextsTest : public LocalizationScene {
  protected:
    void SetUp() override {
        LocalizationScene::SetUp();
        root.Write("resources/Languages/English.json", R"({"items": [
            {"key": "greeting", "value": "Hello"},
            {"key": "language_name", "value": "English"}]})");
        root.Write("resources/Languages/French.json", R"({"items": [
            {"key": "greeting", "value": "Bonjour"},
            {"key": "language_name", "value": "Français"}]})");
        // Two of these seven labels are at fault. "Hello" is reported although it is the English
        // value of "greeting", while "Français" passes as a language's own name.
        root.Write("resources/UI/Panel.json", R"({"name": "Panel", "children": [
            {"name": "Greeting", "text": {"text": ""},
             "scripts": [{"type": "LocalizedText", "key": "greeting"}]},
            {"name": "Misspelt", "text": {"text": ""},
             "scripts": [{"type": "LocalizedText", "key": "greting"}]},
            {"name": "Literal", "text": {"text": "Hello"}},
            {"name": "Steps", "text": {"text": "03 / 10"}},
            {"name": "Hints", "text": {"text": "x3"}},
            {"name": "FrenchButton", "text": {"text": "Français"}},
            {"name": "FilledByCode", "text": {"text": ""}}]})");
        root.Write("scenes/Menu.json", R"({"objects": [
            {"include": "UI/Panel"},
            {"name": "Title", "text": {"text": "Menu"}}]})");
    }

    ScratchDir root;
};

TEST_F(VisibleTextsTest, ALiteralOrAnUnknownKeyIsReportedWithItsFileAndObjectOnce) {
    std::string panel = (root.path() / "resources/UI/Panel.json").string();
    std::string menu = (root.path() / "scenes/Menu.json").string();
    // The comparison is exact, order included: the scene's own label first, then the template's
    // two. The panel is reached both as a template and through the scene, yet its faults appear
    // once, under its own file and path.
    EXPECT_EQ(ValidateAssets({root.path()}),
              (std::vector<std::string>{
                  menu + ": /Title: text: shows \"Menu\", which is not from the language "
                         "tables: bind the label to a key with a LocalizedText",
                  panel + ": /Panel/Misspelt: LocalizedText: key \"greting\" is in no language "
                          "table, so the label would show the key itself",
                  panel + ": /Panel/Literal: text: shows \"Hello\", which is not from the "
                          "language tables: bind the label to a key with a LocalizedText",
              }));
}

}  // namespace
}  // namespace ts
