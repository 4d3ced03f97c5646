#pragma once

#include <SDL.h>

#include <set>
#include <string>
#include <unordered_map>

namespace ts {

// The baked emoji sheet (emoji/atlas.png and emoji/atlas.json in the asset roots) as a
// texture of one renderer. Names are looked up exactly as scene data writes them. Without a
// sheet nothing shows, and one warning says so; a name the sheet lacks is warned about once.
class EmojiAtlas {
  public:
    explicit EmojiAtlas(SDL_Renderer* renderer);
    ~EmojiAtlas();
    EmojiAtlas(const EmojiAtlas&) = delete;
    EmojiAtlas& operator=(const EmojiAtlas&) = delete;

    SDL_Texture* texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Where the picture is on the sheet, in pixels; null when there is none.
    const SDL_Rect* Find(const std::string& name);

  private:
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::unordered_map<std::string, SDL_Rect> places_;
    std::set<std::string> warned_;
};

}  // namespace ts
