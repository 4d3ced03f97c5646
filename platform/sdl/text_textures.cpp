/*
 * Keeps a cache of text textures, keyed by what affects their pixels. A lookup builds the key,
 * draws the sheet on a miss and stamps the entry with the current frame; the end of each frame
 * drops entries left unused too long. The textures belong to the cache, so it must go before its
 * renderer does.
 */
#include "platform/sdl/text_textures.h"

#include <cmath>

namespace ts {

namespace {

constexpr std::uint64_t kKeepFrames = 300;

std::string KeyOf(const TextRequest& r) {
    std::string key = std::to_string(r.linePixels) + '|' + std::to_string(r.wrapWidth) + '|' +
                      std::to_string(r.boxHeight) + '|' +
                      std::to_string(static_cast<int>(r.alignment)) + (r.rightToLeft ? "r|" : "l|");
    // Alpha goes in relative to the whole text's: a run at 0.5 in a text at 0.5 gives 255, and so
    // does 0.25 in 0.25, so a fade keeps one key.
    for (const TextRun& run : *r.runs) {
        const Color& c = run.color;
        for (std::uint8_t b : {ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b),
                               ChannelByte(RelativeAlpha(c, r.alpha))})
            key += static_cast<char>(b);
        key += run.text;
        key += '\x1f';
    }
    return key;
}

}  // namespace

TextTextures::~TextTextures() {
    for (auto& [key, entry] : images_)
        if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
}

const TextImage* TextTextures::Get(const TextRequest& request) {
    if (!request.runs || request.runs->empty() || request.linePixels < 1 || request.alpha <= 0)
        return nullptr;
    std::string key = KeyOf(request);
    auto it = images_.find(key);
    // A failed render is kept too, with a null texture, so it isn't tried again every frame.
    if (it == images_.end()) it = images_.emplace(std::move(key), Entry{Render(request), 0}).first;
    it->second.lastUse = frame_;
    return it->second.image.texture ? &it->second.image : nullptr;
}

void TextTextures::EndFrame() {
    ++frame_;
    std::erase_if(images_, [&](const auto& pair) {
        const Entry& entry = pair.second;
        // An entry last used in frame 10 survives while the counter is at most 310 and goes at
        // 311.
        if (entry.lastUse + kKeepFrames >= frame_) return false;
        if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
        return true;
    });
}

TextImage TextTextures::Render(const TextRequest& request) {
    TextSheet sheet = DrawTextSheet(fonts_, request);
    if (!sheet.pixels) return {};
    TextImage image{SDL_CreateTextureFromSurface(renderer_, sheet.pixels.get()), sheet.width,
                    sheet.height};
    if (image.texture) {
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
    }
    return image;
}

}  // namespace ts
