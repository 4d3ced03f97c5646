#pragma once

#include <filesystem>

#include "engine/core/engine.h"
#include "platform/sdl/rgba_picture.h"

namespace ts {

class FrameDrawer;

// What the engine shows now, drawn at its screen size with SDL's software renderer into
// memory: no display and no window are needed. The draw list is built afresh first (without
// advancing particles), so changes made since the last frame show.
RgbaPicture RenderSnapshot(Engine& engine);

// RenderSnapshot written as a PNG; throws std::runtime_error when that fails.
void WriteSnapshot(Engine& engine, const std::filesystem::path& file);

}  // namespace ts
