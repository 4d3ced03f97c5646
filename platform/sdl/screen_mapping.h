#pragma once

#include <cmath>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "platform/sdl/clip_region.h"

namespace ts {

// World units to screen pixels (origin top-left, y down) for one camera: its world
// rectangle stretched over its pixel rectangle. The camera's aspect follows its pixel
// rectangle, so a unit is as many pixels across as it is up.
class ScreenMapping {
  public:
    explicit ScreenMapping(const DrawCamera& camera)
        : world_(camera.worldRect), pixels_(camera.pixelRect) {}

    bool usable() const {
        return world_.width > 0 && world_.height > 0 && pixels_.width > 0 && pixels_.height > 0;
    }
    Vec2 ToScreen(Vec2 world) const {
        return {pixels_.x + (world.x - world_.x) / world_.width * pixels_.width,
                pixels_.y + (1 - (world.y - world_.y) / world_.height) * pixels_.height};
    }
    float pixelsPerUnit() const { return pixels_.height / world_.height; }
    // Edges rounded to the nearest pixel, so boxes that touch in the world touch on screen.
    PixelBox ToBox(Rect world) const {
        Vec2 topLeft = ToScreen({world.x, world.y + world.height});
        Vec2 bottomRight = ToScreen({world.x + world.width, world.y});
        return {static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                static_cast<int>(std::lround(bottomRight.x)),
                static_cast<int>(std::lround(bottomRight.y))};
    }
    PixelBox viewport() const {
        return {static_cast<int>(std::lround(pixels_.x)), static_cast<int>(std::lround(pixels_.y)),
                static_cast<int>(std::lround(pixels_.x + pixels_.width)),
                static_cast<int>(std::lround(pixels_.y + pixels_.height))};
    }

  private:
    Rect world_;
    Rect pixels_;
};

}  // namespace ts
