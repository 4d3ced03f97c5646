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
    int boxHeight = 0;   // 0: as many lines as there are
    TextAlignment alignment = TextAlignment::Center;
    bool rightToLeft = false;
};

// What a text draw item asks for, drawn `pixelsPerUnit` screen pixels to a world unit.
TextRequest TextRequestFor(const DrawItem& item, float pixelsPerUnit);

// A text drawn into memory in 32-bit ARGB, at the line height asked for, or smaller when the
// text would not fit its box at that height (lines wider than the wrap width or taller than
// the box), as large as fits, down to half the height asked for. Its area holds its lines
// one under the other,
// each aligned inside the area's width: the wrap width, or the widest line when that is
// wider. Around the area are `padX` and `padY` pixels of room for the parts of letters that
// reach out of it, and the outermost pixels of the sheet are always clear. The sheet's middle
// is the area's: shown centred on the text's box, the area lies on the box. The colours of
// the runs are drawn in; their alpha is drawn relative to the request's alpha, which whoever
// shows the sheet applies.
struct TextSheet {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels{nullptr, SDL_FreeSurface};
    int width = 0;
    int height = 0;
    int padX = 0;
    int padY = 0;
    int linePixels = 0;  // the line height drawn
    std::vector<TextLine> lines;
};

// No pixels when nothing would show.
TextSheet DrawTextSheet(FontSet& fonts, const TextRequest& request);

// The alpha of a run's colour relative to the whole text's.
float RelativeAlpha(const Color& c, float alpha);

}  // namespace ts
