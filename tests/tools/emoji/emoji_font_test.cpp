#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <vector>

#include "tools/emoji_bake/code_points.h"
#include "tools/emoji_bake/emoji_font.h"

namespace ts::bake {
namespace {

class EmojiFontTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { font_ = new EmojiFont(TENSTEPS_EMOJI_FONT); }
    static void TearDownTestSuite() { delete font_; }

    static std::optional<EmojiGlyph> Render(const char* name) {
        return font_->Render(ParseCodePoints(name));
    }

    static int OpaquePixels(const RgbaImage& image) {
        int n = 0;
        for (std::size_t i = 3; i < image.pixels.size(); i += 4) n += image.pixels[i] == 255;
        return n;
    }

    static EmojiFont* font_;
};

EmojiFont* EmojiFontTest::font_ = nullptr;

TEST_F(EmojiFontTest, DrawsAColourPictureAtTheNativeStrike) {
    const auto socks = Render("1F9E6");
    ASSERT_TRUE(socks);
    EXPECT_FALSE(socks->fellBack);
    EXPECT_GE(socks->image.width, 100);
    EXPECT_GE(socks->image.height, 100);
    EXPECT_GT(OpaquePixels(socks->image), socks->image.width * socks->image.height / 5);
    EXPECT_EQ(socks->image.Pixel(0, 0)[3], 0) << "the corner should be transparent";
    // A colour picture, not a grey mask: some pixel has red far from blue.
    bool coloured = false;
    for (std::size_t i = 0; i < socks->image.pixels.size() && !coloured; i += 4) {
        const auto* p = &socks->image.pixels[i];
        coloured = p[3] == 255 && std::abs(p[0] - p[2]) > 80;
    }
    EXPECT_TRUE(coloured);
}

TEST_F(EmojiFontTest, SequencesBecomeOnePictureOfTheirOwn) {
    const auto man = Render("1F468");
    ASSERT_TRUE(man);
    const char* sequences[] = {"1F468-200D-1F373", "1F1EF-1F1F5", "1F44D-1F3FD", "2764-FE0F"};
    for (const char* s : sequences) {
        const auto glyph = Render(s);
        ASSERT_TRUE(glyph) << s;
        EXPECT_FALSE(glyph->fellBack) << s;
    }
    EXPECT_NE(Render("1F468-200D-1F373")->image.pixels, man->image.pixels);
}

TEST_F(EmojiFontTest, AnUnknownSequenceFallsBackToItsFirstCodePoint) {
    const auto grin = Render("1F600");
    const auto odd = Render("1F600-200D-1F9E6");
    ASSERT_TRUE(grin);
    ASSERT_TRUE(odd);
    EXPECT_TRUE(odd->fellBack);
    EXPECT_EQ(odd->image.pixels, grin->image.pixels);
}

TEST_F(EmojiFontTest, AbsentCodePointsHaveNoPicture) {
    EXPECT_FALSE(Render("E000"));
    EXPECT_FALSE(Render("41"));
    EXPECT_FALSE(Render("E000-1F600"));
}

TEST_F(EmojiFontTest, ComponentsAndJoinersAloneAreNoPictureOfTheirOwn) {
    struct Case {
        const char* name;
        StandIn standIn;
    };
    const Case cases[] = {
        {"1F9B1", StandIn::Placeholder},      // curly hair, drawn in a dashed frame
        {"1F9B3", StandIn::Placeholder},      // white hair
        {"200D", StandIn::NoColourPicture},   // zero-width joiner
        {"E0067", StandIn::NoColourPicture},  // tag letter g
        {"1F487", StandIn::None},             // person getting a haircut
        {"1F468-200D-1F9B1", StandIn::None},  // man with curly hair: the hair joined in
        {"1F3FB", StandIn::None},             // a skin tone: a swatch of colour
        {"20E3", StandIn::None},              // the keycap: a frame that is not dashed
        {"1F1EF-1F1F5", StandIn::None},       // a flag
    };
    for (const Case& c : cases) {
        const auto glyph = Render(c.name);
        ASSERT_TRUE(glyph) << c.name;
        EXPECT_EQ(glyph->standIn, c.standIn) << c.name;
    }
}

// The dashed frame is told from the pictures by the font's own drawings: of every code point
// the font maps, only the four hair components are drawn that way.
TEST_F(EmojiFontTest, OnlyTheHairComponentsOfTheWholeFontArePlaceholders) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, TENSTEPS_EMOJI_FONT, 0, &face), 0);
    std::vector<char32_t> placeholders;
    int pictures = 0;
    FT_UInt glyph = 0;
    for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0;
         c = FT_Get_Next_Char(face, c, &glyph)) {
        const auto drawn = font_->Render({static_cast<char32_t>(c)});
        if (!drawn) continue;
        if (drawn->standIn == StandIn::Placeholder) placeholders.push_back(c);
        pictures += drawn->standIn == StandIn::None;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    EXPECT_EQ(placeholders, (std::vector<char32_t>{0x1F9B0, 0x1F9B1, 0x1F9B2, 0x1F9B3}));
    EXPECT_GT(pictures, 1000);
}

TEST(EmojiFont, RefusesAFileThatIsNotAColourFont) {
    EXPECT_THROW(EmojiFont("/nonexistent/font.ttf"), std::runtime_error);
}

}  // namespace
}  // namespace ts::bake
