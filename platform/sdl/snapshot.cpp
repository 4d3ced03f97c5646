/*
 * Rebuilds the engine's draw list, draws it through a software renderer onto a surface in memory
 * and reads the pixels back into a picture, which can then be written as a PNG. Any SDL step that
 * fails here throws, so no half-made picture is returned.
 */
#include "platform/sdl/snapshot.h"

#include <SDL.h>

#include <memory>

#include "engine/render/draw_list.h"
#include "platform/sdl/frame_drawer.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/sdl_error.h"

namespace ts {

RgbaPicture RenderSnapshot(Engine& engine) {
    RenderSystem& render = engine.System<RenderSystem>();
    render.Rebuild();
    // A screen side of 0 or less becomes 1 pixel, so 0 by 600 gives a 1 by 600 picture.
    RgbaPicture picture(std::max(1, engine.screenWidth), std::max(1, engine.screenHeight));
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32,
                                       SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) ThrowSdlError("cannot make a surface for the snapshot");
    // Declared after the surface it draws on, so it is destroyed first.
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    if (!renderer) ThrowSdlError("cannot make the software renderer");
    {
        FrameDrawer drawer(renderer.get());
        drawer.Draw(render.drawList(), picture.width, picture.height);
        if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                 picture.bytes.data(), picture.width * 4) != 0)
            ThrowSdlError("cannot read the snapshot back");
    }
    picture.MakeOpaque();
    return picture;
}

void WriteSnapshot(Engine& engine, const std::filesystem::path& file) {
    WritePng(RenderSnapshot(engine), file);
}

}  // namespace ts
