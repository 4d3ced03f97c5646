/*
 * Builds a small scene with a FixArabic3DText script beside a text and checks the label it leaves
 * behind. Unlike ShapeArabic called without options, the script keeps marks and uses Hindu digits
 * unless its fields say otherwise.
 */
#include <string>

#include "engine/log/log.h"
#include "engine/render/text.h"
#include "localization_scene.h"

namespace ts {
namespace {

class FixArabic3DTextTest : public LocalizationScene {};

TEST_F(FixArabic3DTextTest, ShapesItsLabelOnceWithItsOptions) {
    struct Case {
        const char* what;
        // Spliced into the script's JSON object right after its type, so a non-empty value has to
        // begin with a comma.
        const char* fields;
        std::string shaped;
    };
    const std::string word = "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3";  // مرحبا, joined, visual order
    const Case cases[] = {
        {"defaults: marks and Hindu digits", "", "\u0661\u0662 " + word + "\u064E"},
        {"both off", R"(, "showTashkeel": false, "useHinduNumbers": false)", "12 " + word},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set up before the scene is built, so that a line logged during the build is counted too.
        LogCapture log;
        Rebuild(R"({"name": "Sign", "text": {"text": "مَرحبا 12"},
                   "scripts": [{"type": "FixArabic3DText")" +
                std::string(c.fields) + "}]}");
        // Further frames would give a second shaping the chance to show, either as another log
        // line or as a changed label.
        runner.StepFrames(2);
        EXPECT_EQ(Object("/Sign").GetComponent<Text>()->text, c.shaped);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].message, c.shaped);
    }
}

TEST_F(FixArabic3DTextTest, ShapesInEveryLanguage) {
    // The text is still shaped with English selected: lam and alef become the single ligature
    // FEFB.
    Prefs::SetString("Language", "English");
    Build(R"({"name": "Sign", "text": {"text": "لا"}, "scripts": [{"type": "FixArabic3DText"}]})");
    EXPECT_EQ(Object("/Sign").GetComponent<Text>()->text, "\uFEFB");
}

}  // namespace
}  // namespace ts
