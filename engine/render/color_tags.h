#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ts {

// A stretch of text drawn in one colour.
struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// Splits text with <color=#RRGGBB>…</color> (or #RRGGBBAA) tags into runs. Tags nest; a
// tag's colour replaces the base colour, its alpha multiplies the base alpha so fading a
// text fades its coloured words too. A tag that is malformed or has no partner is shown
// as plain text. Neighbouring runs of one colour are merged and empty runs dropped.
std::vector<TextRun> ParseColorTags(std::string_view text, Color base);

}  // namespace ts
