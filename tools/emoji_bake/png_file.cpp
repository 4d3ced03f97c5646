/*
 * Saves an RgbaImage as a PNG through libpng's simplified API and turns a failed write into an
 * exception with libpng's message.
 */
#include <png.h>

#include <cstring>
#include <stdexcept>

#include "tools/emoji_bake/rgba_image.h"

namespace ts::bake {

void WritePng(const std::filesystem::path& path, const RgbaImage& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The second zero, the row stride, means tightly packed rows, as RgbaImage stores them.
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + path.string() + ": " + png.message);
    }
}

}  // namespace ts::bake
