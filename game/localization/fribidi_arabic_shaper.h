#pragma once

#include "game/localization/arabic_shaper.h"

namespace ts {

// Shaping and reordering by GNU FriBidi: the paragraph direction comes from the first
// strong letter (left-to-right when there is none, so
// numbers and Latin text stay as they are), Arabic letters are joined and given
// their presentation forms, and mirrored characters such as brackets are flipped inside
// right-to-left runs.
class FribidiArabicShaper : public ArabicShaper {
  public:
    std::string Shape(std::string_view utf8, ArabicShapeOptions options) const override;
};

}  // namespace ts
