/*
 * Bakes small asset trees in a temporary folder and reads back the results: atlas.png and the
 * atlas.json that says where each emoji lies in it. A test writes its assets first, then calls
 * BakeEmoji with the fixture's options. A value under an "emoji" key must have a picture or the
 * bake throws, while any other string that reads as code points is a mere candidate and is quietly
 * left out when the font cannot draw it.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tests/support/temp_dir.h"
#include "tools/emoji_bake/code_points.h"
#include "tools/emoji_bake/emoji_bake.h"
#include "tools/emoji_bake/emoji_font.h"

namespace ts::bake {
namespace {

// Reads in two steps: the header gives the size, then the pixels go into an image made to fit.
RgbaImage ReadPng(const std::filesystem::path& path) {
    png_image png;
    // libpng needs the struct zeroed and its version set before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        throw std::runtime_error(png.message);
    }
    // Set between the two steps, so that the pixels arrive as four bytes each whatever the file
    // stores.
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(png.message);
    }
    return image;
}

class EmojiBakeTest : public testing::Test {
  protected:
    EmojiBakeOptions Options() const {
        // The output lies beside the assets, not among them, so a written atlas.json is not
        // scanned as an asset.
        return {{dir_.path() / "assets"}, TENSTEPS_EMOJI_FONT, dir_.path() / "out"};
    }
    std::filesystem::path Out(const char* file) const {
        return dir_.path() / "out" / "emoji" / file;
    }

    TempDir dir_;
};

TEST_F(EmojiBakeTest, AtlasHoldsEachPictureWhereTheIndexSays) {
    dir_.Write("assets/scenes/Room.json", R"({ "objects": [
        { "sprite": { "emoji": "1F9E6" } },       // socks
        { "sprite": { "emoji": "1f9e6" } },       // the same socks, spelt in lower case
        { "sprite": { "emoji": "1F468-200D-1F373" } },
        { "sprite": { "emoji": "1F600-200D-1F9E6" } } ] })");
    const auto result = BakeEmoji(Options());
    // Counts names, not pictures: 1F9E6 and 1f9e6 are two, though they share one place in the
    // atlas.
    EXPECT_EQ(result.count, 4u);
    // The font has no joined glyph for this sequence, so the first code point's picture is used
    // and the loss reported.
    ASSERT_EQ(result.fallbacks.size(), 1u);
    EXPECT_NE(result.fallbacks[0].find("emoji 1F600-200D-1F9E6: no single glyph"),
              std::string::npos);

    std::ifstream indexFile(Out("atlas.json"));
    const auto index = nlohmann::json::parse(indexFile);
    ASSERT_EQ(index.size(), 4u);
    EXPECT_EQ(index["1F9E6"], index["1f9e6"]) << "one picture for both spellings";

    const RgbaImage atlas = ReadPng(Out("atlas.png"));
    EXPECT_EQ(atlas.width, result.width);
    EXPECT_EQ(atlas.height, result.height);

    // Rendering again gives the expected pictures. They are compared row by row, since a glyph's
    // rows are not adjacent in the atlas.
    const EmojiFont font(TENSTEPS_EMOJI_FONT);
    for (const char* name : {"1F9E6", "1F468-200D-1F373"}) {
        const auto glyph = font.Render(ParseCodePoints(name));
        ASSERT_TRUE(glyph);
        const auto& r = index[name];
        ASSERT_EQ(r["w"], glyph->image.width);
        ASSERT_EQ(r["h"], glyph->image.height);
        for (int y = 0; y < glyph->image.height; ++y) {
            ASSERT_EQ(std::memcmp(atlas.Pixel(r["x"].get<int>(), r["y"].get<int>() + y),
                                  glyph->image.Pixel(0, y),
                                  static_cast<std::size_t>(glyph->image.width) * 4),
                      0)
                << name << " row " << y;
        }
    }
}

// "Bad" reads as U+0BAD and "10" as U+0010, which the font does not draw in colour. The joined
// sequence would only fall back, and for a candidate that means being dropped without a report.
TEST_F(EmojiBakeTest, CandidatesAreBakedOnlyWhenTheFontDrawsThem) {
    dir_.Write("assets/resources/Levels/Level_5.json", R"({ "scripts": [ { "type": "Level_5",
        "happyFace": "1F600", "label": "Bad", "count": "10", "odd": "1F600-200D-1F9E6",
        "private": "E000" } ] })");
    const auto result = BakeEmoji(Options());
    EXPECT_TRUE(result.fallbacks.empty());
    std::ifstream indexFile(Out("atlas.json"));
    const auto index = nlohmann::json::parse(indexFile);
    EXPECT_EQ(result.count, 1u);
    ASSERT_EQ(index.size(), 1u);
    EXPECT_TRUE(index.contains("1F600"));
}

TEST_F(EmojiBakeTest, NoEmojiStillMakesAnAtlas) {
    dir_.Write("assets/layers.json", R"(["Default"])");
    const auto result = BakeEmoji(Options());
    EXPECT_EQ(result.count, 0u);
    // A PNG cannot be 0 pixels wide, so an empty atlas is still 1 wide.
    EXPECT_EQ(ReadPng(Out("atlas.png")).width, 1);
    std::ifstream indexFile(Out("atlas.json"));
    EXPECT_EQ(nlohmann::json::parse(indexFile), nlohmann::json::object());
}

TEST_F(EmojiBakeTest, AnEmojiTheFontLacksFailsNamingTheFile) {
    const auto file = dir_.Write("assets/scenes/Odd.json", R"({"sprite": {"emoji": "E000"}})");
    try {
        BakeEmoji(Options());
        FAIL() << "baked an emoji the font does not have";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), file.string() + ": emoji E000: not in Noto Color Emoji");
    }
}

TEST_F(EmojiBakeTest, EmojiWithNoPictureOfTheirOwnFailNamingFileObjectAndCodePoint) {
    // 1F9B1 is used by Hair and then by Rope; only the first use is reported.
    const auto level = dir_.Write("assets/resources/Levels/Level_1.json", R"({
        "name": "Level_1", "children": [
            { "name": "Socks", "sprite": { "emoji": "1F9E6" } },
            { "name": "Shelf", "children": [ { "name": "Hair", "sprite": { "emoji": "1F9B1" } } ] },
            { "name": "Rope", "sprite": { "emoji": "1F9B1" } } ] })");
    // Names sort as text, so 200D is reported last although Glue comes first here. The unknown
    // sequence falls back to its first code point, so U+1F9B2 is the one blamed.
    const auto scene = dir_.Write("assets/scenes/Room.json", R"({ "objects": [
        { "name": "Glue", "sprite": { "emoji": "200D" } },
        { "name": "Odd", "sprite": { "emoji": "1F9B2-200D-1F9E6" } } ] })");
    try {
        BakeEmoji(Options());
        FAIL() << "baked emoji the font draws no picture for";
    } catch (const std::runtime_error& e) {
        // One line per emoji, in the order of their names.
        EXPECT_EQ(std::string(e.what()),
                  level.string() +
                      ": Level_1/Shelf/Hair: emoji 1F9B1: Noto Color Emoji draws U+1F9B1 as a "
                      "placeholder (a dashed frame), not a picture of its own\n" +
                      scene.string() +
                      ": Odd: emoji 1F9B2-200D-1F9E6: Noto Color Emoji draws U+1F9B2 as a "
                      "placeholder (a dashed frame), not a picture of its own\n" +
                      scene.string() +
                      ": Glue: emoji 200D: Noto Color Emoji has no colour picture for U+200D");
    }
}

// Code points that stop the bake under an "emoji" key are only skipped in other fields.
TEST_F(EmojiBakeTest, ACandidateWithNoPictureOfItsOwnIsLeftOut) {
    dir_.Write("assets/resources/Levels/Level_5.json", R"({ "scripts": [ { "type": "Level_5",
        "hairPiece": "1F9B1", "joiner": "200D", "happyFace": "1F600" } ] })");
    BakeEmoji(Options());
    std::ifstream indexFile(Out("atlas.json"));
    const auto index = nlohmann::json::parse(indexFile);
    EXPECT_EQ(index.size(), 1u);
    EXPECT_TRUE(index.contains("1F600"));
}

}  // namespace
}  // namespace ts::bake
