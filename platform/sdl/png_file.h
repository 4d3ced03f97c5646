#pragma once

#include <filesystem>

#include "platform/sdl/rgba_picture.h"

namespace ts {

// Both throw std::runtime_error naming the file when it cannot be read or written.
RgbaPicture ReadPng(const std::filesystem::path& file);
void WritePng(const RgbaPicture& picture, const std::filesystem::path& file);

}  // namespace ts
