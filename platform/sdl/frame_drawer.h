#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/draw_list.h"
#include "platform/sdl/clip_region.h"
#include "platform/sdl/emoji_atlas.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/screen_mapping.h"
#include "platform/sdl/text_textures.h"

namespace ts {

// A picture whose corners land on an upright rectangle of the screen: where it lies, and
// whether the picture is mirrored across it.
struct Upright {
    SDL_FRect box;
    SDL_RendererFlip flip;
};

// Executes a frame's draw list on one SDL renderer: every camera clears its pixel rectangle
// to its background and draws its items in list order. Pictures (emoji, shapes, fills,
// particles) are triangles through SDL_RenderGeometry; texts are cached textures; masks and
// scroll viewports are clip rectangles.
class FrameDrawer {
  public:
    // Throws std::runtime_error when the fonts cannot be opened.
    explicit FrameDrawer(SDL_Renderer* renderer);

    // Draws over the renderer's whole target, `width` x `height` pixels; outside every
    // camera it is black.
    void Draw(const DrawList& list, int width, int height);

    const TextTextures& texts() const { return texts_; }

  private:
    void DrawPicture(const DrawItem& item, const ScreenMapping& mapping,
                     const std::vector<PixelBox>& region);
    void DrawText(const DrawItem& item, const ScreenMapping& mapping,
                  const std::vector<PixelBox>& region);
    void DrawUpright(const DrawItem& item, const SDL_Rect* place, const Upright& upright,
                     const std::vector<PixelBox>& region);
    void Fill(const Color& colour, const SDL_FRect& box, const std::vector<PixelBox>& region);
    void Copy(SDL_Texture* texture, const SDL_Rect* part, const Upright& upright,
              const std::vector<PixelBox>& region);
    void Submit(SDL_Texture* texture, const std::vector<PixelBox>& region);

    SDL_Renderer* renderer_;
    FontSet fonts_;
    TextTextures texts_;
    EmojiAtlas atlas_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<PixelBox> masks_;
    bool software_ = false;
};

}  // namespace ts
