#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/font_set.h"
#include "platform/sdl/text_sheet.h"

namespace ts {

// A text sheet (see DrawTextSheet) as a texture.
struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Texts as textures of one renderer, drawn once and kept while they are shown. The colours
// of the runs are drawn in; their alpha is drawn relative to `alpha`, which the caller applies
// when it draws the texture, so a text fading in or out reuses one texture.
class TextTextures {
  public:
    TextTextures(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Null when nothing would show.
    const TextImage* Get(const TextRequest& request);
    // Textures not asked for in the last few hundred frames are let go.
    void EndFrame();
    size_t size() const { return images_.size(); }

  private:
    struct Entry {
        TextImage image;
        std::uint64_t lastUse = 0;
    };
    TextImage Render(const TextRequest& request);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    std::unordered_map<std::string, Entry> images_;
    std::uint64_t frame_ = 0;
};

}  // namespace ts
