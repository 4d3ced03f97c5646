/*
 * Writes a small picture as a PNG and reads it back to compare the bytes, then checks that
 * unreadable input and an unwritable path throw.
 */
#include "platform/sdl/png_file.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/temp_dir.h"

namespace ts {
namespace {

TEST(PngFile, KeepsEveryChannelOfEveryPixel) {
    TempDir dir;
    RgbaPicture picture(3, 2);
    // Neighbouring bytes differ by 11 modulo 256, so swapped channels, pixels or rows break the
    // comparison; the cast wraps, as 23 * 11 + 7 = 260 becomes 4.
    for (size_t i = 0; i < picture.bytes.size(); ++i)
        picture.bytes[i] = static_cast<std::uint8_t>(i * 11 + 7);
    WritePng(picture, dir / "p.png");
    RgbaPicture read = ReadPng(dir / "p.png");
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.bytes, picture.bytes);
    EXPECT_EQ(read.At(2, 1), picture.At(2, 1));
}

TEST(PngFile, FaultsNameTheFile) {
    TempDir dir;
    WriteText(dir / "not.png", "plain text");
    for (const std::filesystem::path& file : {dir / "not.png", dir / "missing.png"}) {
        try {
            ReadPng(file);
            ADD_FAILURE() << file << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(WritePng(RgbaPicture(1, 1), dir / "no" / "such" / "dir.png"), std::runtime_error);
}

}  // namespace
}  // namespace ts
