#pragma once

#include <string>
#include <string_view>

namespace ts {

struct ArabicShapeOptions {
    // Keep the vowel marks; most labels drop them, since the fonts stack them badly.
    bool showTashkeel = false;
    // Write 0-9 as the Arabic-Indic digits ٠-٩.
    bool useHinduNumbers = false;
};

// Turns logical-order Arabic into what a left-to-right text renderer must draw: letters in
// their joined presentation forms, lam-alef ligatures, and every line in visual order.
// Lines are split at '\n' and each is reordered on its own. Text with no right-to-left
// letters comes back unchanged.
class ArabicShaper {
  public:
    virtual ~ArabicShaper() = default;
    virtual std::string Shape(std::string_view utf8, ArabicShapeOptions options) const = 0;
};

// The shaper every Arabic label of the game goes through.
const ArabicShaper& GameArabicShaper();

// GameArabicShaper().Shape(utf8, options): how a shown text is fixed when the language is
// "Arabic" (labels pass the default options).
std::string ShapeArabic(std::string_view utf8, ArabicShapeOptions options = {});

}  // namespace ts
