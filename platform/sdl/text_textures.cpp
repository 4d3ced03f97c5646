#include "platform/sdl/text_textures.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/text_layout.h"

namespace ts {

namespace {

constexpr std::uint64_t kKeepFrames = 300;
constexpr int kLargestSide = 4096;

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255));
}

float RelativeAlpha(const Color& c, float alpha) {
    return alpha > 0 ? std::min(1.0f, c.a / alpha) : 0.0f;
}

std::string KeyOf(const TextTextures::Request& r) {
    std::string key = std::to_string(r.linePixels) + '|' + std::to_string(r.wrapWidth) + '|' +
                      std::to_string(static_cast<int>(r.alignment)) + (r.rightToLeft ? "r|" : "l|");
    for (const TextRun& run : *r.runs) {
        const Color& c = run.color;
        for (std::uint8_t b : {Byte(c.r), Byte(c.g), Byte(c.b), Byte(RelativeAlpha(c, r.alpha))})
            key += static_cast<char>(b);
        key += run.text;
        key += '\x1f';
    }
    return key;
}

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

TextTextures::~TextTextures() {
    for (auto& [key, entry] : images_)
        if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
}

const TextImage* TextTextures::Get(const Request& request) {
    if (!request.runs || request.runs->empty() || request.linePixels < 1 || request.alpha <= 0)
        return nullptr;
    std::string key = KeyOf(request);
    auto it = images_.find(key);
    if (it == images_.end()) it = images_.emplace(std::move(key), Entry{Render(request), 0}).first;
    it->second.lastUse = frame_;
    return it->second.image.texture ? &it->second.image : nullptr;
}

void TextTextures::EndFrame() {
    ++frame_;
    std::erase_if(images_, [&](const auto& pair) {
        const Entry& entry = pair.second;
        if (entry.lastUse + kKeepFrames >= frame_) return false;
        if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
        return true;
    });
}

TextImage TextTextures::Render(const Request& r) {
    int linePixels = r.linePixels;
    auto measure = [&](const std::string& text, FontFace face) {
        return fonts_.Measure(face, linePixels, text);
    };
    std::vector<TextLine> lines =
        LayOutText(*r.runs, static_cast<float>(r.wrapWidth), r.rightToLeft, measure);
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    if (widest <= 0) return {};

    TextImage image;
    image.pad = static_cast<int>(std::ceil(linePixels * 0.3f));
    image.width =
        std::min(kLargestSide, r.wrapWidth > 0 ? r.wrapWidth : static_cast<int>(std::ceil(widest)));
    image.height =
        std::min(kLargestSide, static_cast<int>(lines.size()) * linePixels + 2 * image.pad);
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sheet) return {};
    SDL_FillRect(sheet, nullptr, 0);

    TTF_Font* latin = fonts_.Get(FontFace::Latin, linePixels);
    int centring = (linePixels - TTF_FontHeight(latin)) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        float x = r.alignment == TextAlignment::Left    ? 0
                  : r.alignment == TextAlignment::Right ? image.width - line.width
                                                        : (image.width - line.width) / 2;
        int baseline =
            image.pad + static_cast<int>(i) * linePixels + centring + TTF_FontAscent(latin);
        for (const TextPiece& piece : line.pieces) {
            TTF_Font* font = fonts_.Get(piece.face, linePixels);
            SDL_Color colour{Byte(piece.color.r), Byte(piece.color.g), Byte(piece.color.b), 255};
            if (SDL_Surface* drawn =
                    Argb(TTF_RenderUTF8_Blended(font, piece.text.c_str(), colour))) {
                Compose(sheet, drawn, static_cast<int>(std::lround(x)),
                        baseline - TTF_FontAscent(font), RelativeAlpha(piece.color, r.alpha));
                SDL_FreeSurface(drawn);
            }
            x += piece.width;
        }
    }
    image.texture = SDL_CreateTextureFromSurface(renderer_, sheet);
    SDL_FreeSurface(sheet);
    if (image.texture) {
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
    }
    return image;
}

}  // namespace ts
