#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/color_tags.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_alignment.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/text_layout.h"

namespace ts {

// A text as the screen asks for it, in the screen's pixels.
struct TextRequest {
    const std::vector<TextRun>* runs = nullptr;
    float alpha = 1;     // of the whole text
    int linePixels = 0;  // line height
    int wrapWidth = 0;   // 0: lines as long as they are
    TextAlignment alignment = TextAlignment::Center;
    bool rightToLeft = false;
};

// What a text draw item asks for, drawn `pixelsPerUnit` screen pixels to a world unit.
TextRequest TextRequestFor(const DrawItem& item, float pixelsPerUnit);

// A text drawn into memory in 32-bit ARGB: its lines one under the other, each aligned inside
// the sheet's width, with `pad` pixels of room above the first line and below the last for
// the parts of letters that reach out of their line. The colours of the runs are drawn in;
// their alpha is drawn relative to the request's alpha, which whoever shows the sheet applies.
struct TextSheet {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels{nullptr, SDL_FreeSurface};
    int width = 0;
    int height = 0;
    int pad = 0;
    std::vector<TextLine> lines;
};

// No pixels when nothing would show.
TextSheet DrawTextSheet(FontSet& fonts, const TextRequest& request);

// The alpha of a run's colour relative to the whole text's.
float RelativeAlpha(const Color& c, float alpha);

}  // namespace ts
