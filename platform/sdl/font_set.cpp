/*
 * Keeps fonts open by face and line height and opens others when asked. The constructor measures a
 * probe font to find the resolution at which a size in points equals the line height in pixels,
 * and later fonts open at that resolution. Get stamps each use, so that the least recently used
 * font can be closed when too many are open.
 */
#include "platform/sdl/font_set.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ts {

namespace {

constexpr int kProbePoints = 100;
// A game shows a handful of sizes; more than this open at once means sizes are animating.
constexpr size_t kMostOpen = 24;

const char* FileOf(FontFace face) {
    return face == FontFace::Arabic ? TENSTEPS_ARABIC_FONT : TENSTEPS_TEXT_FONT;
}

}  // namespace

FontSet::FontSet() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    try {
        // Opened while a point is still a pixel.
        TTF_Font* probe = OpenFont(FontFace::Latin, kProbePoints);
        // If the probe is 136 pixels high, this is 1.36 and the resolution becomes 72 / 1.36,
        // rounded to 53. A size of 20 is then 20 * 53 / 72 = 14.7 pixels, times 1.36 a line of
        // about 20.
        float linePixelsPerPoint = static_cast<float>(TTF_FontHeight(probe)) / kProbePoints;
        TTF_CloseFont(probe);
        dotsPerInch_ = static_cast<unsigned>(std::lround(kPointsPerInch / linePixelsPerPoint));
        // Opened just to find out now whether the Arabic font is usable.
        TTF_CloseFont(OpenFont(FontFace::Arabic, kProbePoints));
    } catch (...) {
        TTF_Quit();
        throw;
    }
}

FontSet::~FontSet() {
    for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
    TTF_Quit();
}

TTF_Font* FontSet::OpenFont(FontFace face, int linePixels) const {
    TTF_Font* font = TTF_OpenFontDPI(FileOf(face), linePixels, dotsPerInch_, dotsPerInch_);
    if (!font)
        throw std::runtime_error(std::string("cannot open ") + FileOf(face) + ": " +
                                 TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    return font;
}

void FontSet::ForgetLeastUsed() {
    auto oldest = std::min_element(fonts_.begin(), fonts_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    TTF_CloseFont(oldest->second.font);
    fonts_.erase(oldest);
}

TTF_Font* FontSet::Get(FontFace face, int linePixels) {
    auto key = std::make_pair(face, std::max(1, linePixels));
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        // Makes room before the insert, as the new entry starts with lastUse 0 and would be picked
        // itself. The font closed here may be one an earlier Get returned, so callers should not
        // hold on to those pointers.
        if (fonts_.size() >= kMostOpen) ForgetLeastUsed();
        it = fonts_.emplace(key, Open{OpenFont(face, key.second), 0}).first;
    }
    it->second.lastUse = ++uses_;
    return it->second.font;
}

float FontSet::Measure(FontFace face, int linePixels, const std::string& text) {
    int width = 0, height = 0;
    if (text.empty() || TTF_SizeUTF8(Get(face, linePixels), text.c_str(), &width, &height) != 0)
        return 0;
    return static_cast<float>(width);
}

}  // namespace ts
