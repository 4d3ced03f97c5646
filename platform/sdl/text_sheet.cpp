#include "platform/sdl/text_sheet.h"

#include <algorithm>
#include <cmath>

namespace ts {

namespace {

constexpr int kLargestSide = 4096;

// Letters drawn onto the text's sheet, keeping whichever covers a pixel more where two meet
// (the overhang of one letter onto the next piece).
void Compose(SDL_Surface* sheet, SDL_Surface* piece, int x, int y, float alpha) {
    for (int row = 0; row < piece->h; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= sheet->h) continue;
        const auto* from = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(piece->pixels) + row * piece->pitch);
        auto* to =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(sheet->pixels) + ty * sheet->pitch);
        for (int col = 0; col < piece->w; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= sheet->w) continue;
            Uint32 p = from[col];
            Uint32 a = static_cast<Uint32>(std::lround(static_cast<float>(p >> 24) * alpha));
            if (a > (to[tx] >> 24)) to[tx] = (a << 24) | (p & 0x00FFFFFF);
        }
    }
}

// The surface in 32-bit ARGB, which is what SDL_ttf's blended text already is.
SDL_Surface* Argb(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

}  // namespace

TextRequest TextRequestFor(const DrawItem& item, float pixelsPerUnit) {
    TextRequest request;
    request.runs = &item.runs;
    request.alpha = item.color.a;
    request.linePixels = static_cast<int>(std::lround(item.fontSize * pixelsPerUnit));
    auto pixels = [&](float units) {
        return units > 0 ? static_cast<int>(std::lround(units * pixelsPerUnit)) : 0;
    };
    request.wrapWidth = pixels(item.size.x);
    request.boxHeight = pixels(item.size.y);
    request.alignment = item.alignment;
    request.rightToLeft = item.rightToLeft;
    return request;
}

float RelativeAlpha(const Color& c, float alpha) {
    return alpha > 0 ? std::min(1.0f, c.a / alpha) : 0.0f;
}

TextSheet DrawTextSheet(FontSet& fonts, const TextRequest& r) {
    TextSheet sheet;
    if (!r.runs || r.runs->empty() || r.linePixels < 1 || r.alpha <= 0) return sheet;
    int linePixels = r.linePixels;
    auto measure = [&](const std::string& text, FontFace face) {
        return fonts.Measure(face, linePixels, text);
    };
    float widest = 0;
    auto layOut = [&] {
        sheet.lines = LayOutText(*r.runs, static_cast<float>(r.wrapWidth), r.rightToLeft, measure);
        widest = 0;
        for (const TextLine& line : sheet.lines) widest = std::max(widest, line.width);
        bool fitsAcross = r.wrapWidth == 0 || widest <= static_cast<float>(r.wrapWidth);
        bool fitsDown =
            r.boxHeight == 0 || static_cast<int>(sheet.lines.size()) * linePixels <= r.boxHeight;
        return fitsAcross && fitsDown;
    };
    // Too big for its box: the largest size from half down that fits, found by halving the
    // range, since every try lays the text out and may open the font at another size.
    if (!layOut()) {
        int lowest = std::max(1, (r.linePixels + 1) / 2);
        int highest = r.linePixels - 1;
        int best = lowest;
        int laidOut = r.linePixels;
        while (lowest <= highest) {
            linePixels = lowest + (highest - lowest) / 2;
            laidOut = linePixels;
            if (layOut()) {
                best = linePixels;
                lowest = linePixels + 1;
            } else {
                highest = linePixels - 1;
            }
        }
        linePixels = best;
        if (laidOut != best) layOut();
    }
    sheet.linePixels = linePixels;
    if (widest <= 0) return sheet;

    // Every piece drawn first, placed on the text's area: its lines under each other, as wide
    // as the box, or as the widest line where that is wider (a word longer than the box).
    struct Placed {
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> drawn{nullptr, SDL_FreeSurface};
        int x = 0, y = 0;
        float alpha = 1;
    };
    std::vector<Placed> placed;
    int areaWidth = std::max(r.wrapWidth, static_cast<int>(std::ceil(widest)));
    int areaHeight = static_cast<int>(sheet.lines.size()) * linePixels;
    TTF_Font* latin = fonts.Get(FontFace::Latin, linePixels);
    int centring = (linePixels - TTF_FontHeight(latin)) / 2;
    for (size_t i = 0; i < sheet.lines.size(); ++i) {
        const TextLine& line = sheet.lines[i];
        float free = static_cast<float>(areaWidth) - line.width;
        float x = r.alignment == TextAlignment::Left    ? 0
                  : r.alignment == TextAlignment::Right ? free
                                                        : free / 2;
        int baseline = static_cast<int>(i) * linePixels + centring + TTF_FontAscent(latin);
        for (const TextPiece& piece : line.pieces) {
            TTF_Font* font = fonts.Get(piece.face, linePixels);
            SDL_Color colour{ChannelByte(piece.color.r), ChannelByte(piece.color.g),
                             ChannelByte(piece.color.b), 255};
            Placed p;
            p.drawn.reset(Argb(TTF_RenderUTF8_Blended(font, piece.text.c_str(), colour)));
            p.x = static_cast<int>(std::lround(x));
            p.y = baseline - TTF_FontAscent(font);
            p.alpha = RelativeAlpha(piece.color, r.alpha);
            if (p.drawn) placed.push_back(std::move(p));
            x += piece.width;
        }
    }

    // Room on every side for what reaches out of the area (the tall letters of Arabic, a
    // piece rounded onto a whole pixel), the same on opposite sides so that the area stays
    // in the middle of the sheet, and one clear pixel more: nothing is ever cut.
    int reachX = 0, reachY = 0;
    for (const Placed& p : placed) {
        reachX = std::max({reachX, -p.x, p.x + p.drawn->w - areaWidth});
        reachY = std::max({reachY, -p.y, p.y + p.drawn->h - areaHeight});
    }
    sheet.padX = reachX + 1;
    sheet.padY = reachY + 1;
    sheet.width = std::min(kLargestSide, areaWidth + 2 * sheet.padX);
    sheet.height = std::min(kLargestSide, areaHeight + 2 * sheet.padY);
    sheet.pixels.reset(
        SDL_CreateRGBSurfaceWithFormat(0, sheet.width, sheet.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sheet.pixels) return sheet;
    SDL_FillRect(sheet.pixels.get(), nullptr, 0);
    for (const Placed& p : placed)
        Compose(sheet.pixels.get(), p.drawn.get(), sheet.padX + p.x, sheet.padY + p.y, p.alpha);
    return sheet;
}

}  // namespace ts
