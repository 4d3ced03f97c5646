/*
 * Moves pictures between PNG files and memory through libpng's simplified png_image calls,
 * converting to and from 8-bit RGBA. A failed libpng call becomes an exception carrying the file
 * name and libpng's own message.
 */
#include "platform/sdl/png_file.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace ts {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const char* what,
                       const png_image& image) {
    throw std::runtime_error(file.string() + ": " + what + ": " + image.message);
}

}  // namespace

RgbaPicture ReadPng(const std::filesystem::path& file) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // This step reads just the header, which supplies the width and height that the picture's
    // buffer is sized from before decoding.
    if (!png_image_begin_read_from_file(&image, file.c_str())) Fail(file, "cannot read", image);
    image.format = PNG_FORMAT_RGBA;
    RgbaPicture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means tightly packed rows, top row first, which is how RgbaPicture lays
    // out its bytes.
    if (!png_image_finish_read(&image, nullptr, picture.bytes.data(), 0, nullptr))
        Fail(file, "cannot decode", image);
    return picture;
}

void WritePng(const RgbaPicture& picture, const std::filesystem::path& file) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, file.c_str(), 0, picture.bytes.data(), 0, nullptr))
        Fail(file, "cannot write", image);
}

}  // namespace ts
