#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/color_tags.h"

namespace ts {

// Arabic letters (and their presentation forms) come from Noto Sans Arabic, everything else
// from Noto Sans.
enum class FontFace { Latin, Arabic };

// A stretch of one line drawn in one colour and one font.
struct TextPiece {
    std::string text;
    Color color;
    FontFace face = FontFace::Latin;
    float width = 0;  // pixels
    bool operator==(const TextPiece&) const = default;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;  // pixels
};

// The advance of `text` in `face`, in pixels, at the size being laid out.
using MeasureText = std::function<float(const std::string& text, FontFace face)>;

// True when the UTF-8 text holds an Arabic letter, digit or presentation form.
bool HasArabic(std::string_view text);

// Breaks the runs into lines no wider than `maxWidth` (0: one line per paragraph), at
// spaces and at '\n'; a word wider than the line gets a line of its own. Spaces where a line
// breaks are dropped.
//
// Right-to-left text arrives shaped in visual order, the first word rightmost. Such a
// paragraph (one holding Arabic, or any when `rightToLeft`) is filled from its right end, so
// that its first words are on the top line; nothing inside a line is reordered.
std::vector<TextLine> LayOutText(const std::vector<TextRun>& runs, float maxWidth, bool rightToLeft,
                                 const MeasureText& measure);

}  // namespace ts
