#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/sdl/text_layout.h"

namespace ts {

// Noto Sans and Noto Sans Arabic at the sizes texts ask for. A size is the line height in
// pixels; both faces open at the one size that gives Noto Sans that line height, so the two
// line up on a shared baseline. That size is the line height in points at the resolution
// that makes a point of Noto Sans a pixel of line height, not the nearest whole point size:
// whole points would draw a text a few percent wider or narrower at one window size than at
// another, and so break its lines elsewhere. Shaping goes through HarfBuzz left to right:
// Arabic arrives already shaped in visual order and must not be turned around again.
class FontSet {
  public:
    // Throws std::runtime_error when SDL_ttf cannot start or a font cannot be opened.
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    TTF_Font* Get(FontFace face, int linePixels);
    float Measure(FontFace face, int linePixels, const std::string& text);

  private:
    struct Open {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    TTF_Font* OpenFont(FontFace face, int linePixels) const;
    void ForgetLeastUsed();

    std::map<std::pair<FontFace, int>, Open> fonts_;
    // At 72 to the inch a point is a pixel.
    static constexpr unsigned kPointsPerInch = 72;
    unsigned dotsPerInch_ = kPointsPerInch;
    std::uint64_t uses_ = 0;
};

}  // namespace ts
