#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/sdl/text_layout.h"

namespace ts {

// Noto Sans and Noto Sans Arabic at the sizes texts ask for. A size is the line height in
// pixels; both faces open at the one point size that gives Noto Sans that line height, so
// the two line up on a shared baseline. Shaping goes through HarfBuzz left to right: Arabic
// arrives already shaped in visual order and must not be turned around again.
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
    TTF_Font* OpenFont(FontFace face, int points) const;
    void ForgetLeastUsed();

    std::map<std::pair<FontFace, int>, Open> fonts_;
    float linePixelsPerPoint_ = 1;
    std::uint64_t uses_ = 0;
};

}  // namespace ts
