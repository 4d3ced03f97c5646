/*
 * Checks that Arabic text comes out as joined presentation forms in the order they are drawn,
 * while Latin text and lone numbers keep their order. A table of cases runs through one
 * FribidiArabicShaper with explicit options; the last test goes through ShapeArabic without giving
 * any.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/localization/arabic_shaper.h"
#include "game/localization/fribidi_arabic_shaper.h"

namespace ts {
namespace {

struct ShapeCase {
    const char* what;
    // In reading order: kitab starts with kaf here, while its visual string ends with kaf (FEDB)
    // and starts with beh (FE8F).
    const char* logical;
    // Left as empty braces, marks are dropped and digits stay as written.
    ArabicShapeOptions options;
    const char* visual;  // presentation forms, left to right as drawn
};

// Expected forms from the Unicode Arabic Presentation Forms-B chart.
const ShapeCase kShapeCases[] = {
    {"kitab: initial kaf, medial teh, final alef, isolated beh",
     "كتاب",
     {},
     "\uFE8F\uFE8E\uFE98\uFEDB"},
    {"marhaba: a break after reh, which does not join forward",
     "مرحبا",
     {},
     "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
    {"salam: lam and alef become one ligature", "سلام", {}, "\uFEE1\uFEFC\uFEB3"},
    {"la alone: the isolated ligature", "لا", {}, "\uFEFB"},
    {"digits keep their order inside right-to-left text",
     "مستوى 12",
     {},
     "12 \uFEEF\uFEEE\uFE98\uFEB4\uFEE3"},
    {"Hindu digits",
     "مستوى 12",
     {.useHinduNumbers = true},
     "\u0661\u0662 \uFEEF\uFEEE\uFE98\uFEB4\uFEE3"},
    {"tashkeel dropped", "مَرحبا", {}, "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
    {"tashkeel kept after its letter",
     "مَرحبا",
     {.showTashkeel = true},
     "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3\u064E"},
    {"brackets are mirrored in right-to-left runs",
     "(مكتمل)",
     {},
     "(\uFEDE\uFEE4\uFE98\uFEDC\uFEE3)"},
    {"each line is reordered on its own", "كتاب\nلا", {}, "\uFE8F\uFE8E\uFE98\uFEDB\n\uFEFB"},
    {"Latin text is left as it is", "Level 5!", {}, "Level 5!"},
    {"Hindu digits in Latin text", "Level 5", {.useHinduNumbers = true}, "Level \u0665"},
    {"a number alone stays", "03 / 10", {}, "03 / 10"},
    {"empty", "", {}, ""},
};

TEST(ArabicShaperTest, JoinsLettersAndWritesThemInVisualOrder) {
    FribidiArabicShaper shaper;
    for (const ShapeCase& c : kShapeCases) {
        // Names the case in a failure, since all of them share one expectation.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shaper.Shape(c.logical, c.options), c.visual);
    }
}

TEST(ArabicShaperTest, TheGameShapesWithBothOptionsOffByDefault) {
    // The mark after the first letter is gone and 7 keeps its form; it stands on the left because
    // the text as a whole runs right to left.
    EXPECT_EQ(ShapeArabic("مَرحبا 7"), "7 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3");
}

}  // namespace
}  // namespace ts
