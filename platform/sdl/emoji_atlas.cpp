/*
 * Loads one sheet of emoji pictures as a texture, with a table that gives each name its rectangle
 * on the sheet. The constructor does all the loading and turns a failure into a warning, so the
 * atlas exists either way and Find then returns null. Callers look a name up with Find and draw
 * that part of the texture.
 */
#include "platform/sdl/emoji_atlas.h"

#include <exception>

#include "engine/log/log.h"
#include "engine/resources/json_file.h"
#include "engine/resources/resources.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/sdl_error.h"

namespace ts {

EmojiAtlas::EmojiAtlas(SDL_Renderer* renderer) {
    auto sheet = Resources::Locate("emoji/atlas.png");
    auto index = Resources::Locate("emoji/atlas.json");
    if (!sheet || !index) {
        Log::Warning("no emoji/atlas.png and atlas.json in the asset roots: emoji will not show");
        return;
    }
    try {
        Json places = ReadJsonFile(*index);
        for (const auto& [name, at] : places.items())
            places_[name] = {at.at("x").get<int>(), at.at("y").get<int>(), at.at("w").get<int>(),
                             at.at("h").get<int>()};
        RgbaPicture picture = ReadPng(*sheet);
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     picture.width, picture.height);
        if (!texture_) ThrowSdlError("cannot make the emoji texture");
        SDL_UpdateTexture(texture_, nullptr, picture.bytes.data(), picture.width * 4);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        width_ = picture.width;
        height_ = picture.height;
    } catch (const std::exception& e) {
        // Reading the picture can fail after the table was filled, so the table is emptied to
        // match the missing texture.
        places_.clear();
        Log::Warning(std::string("the emoji sheet cannot be used, emoji will not show: ") +
                     e.what());
    }
}

EmojiAtlas::~EmojiAtlas() {
    if (texture_) SDL_DestroyTexture(texture_);
}

const SDL_Rect* EmojiAtlas::Find(const std::string& name) {
    auto it = places_.find(name);
    // The table does not change after construction, so the pointer stays good for as long as the
    // atlas lives.
    if (it != places_.end() && texture_) return &it->second;
    // The insert succeeds once per name, which keeps a name looked up in every frame from filling
    // the log.
    if (texture_ && warned_.insert(name).second)
        Log::Warning("emoji " + name + " is not on the baked sheet and will not show");
    return nullptr;
}

}  // namespace ts
