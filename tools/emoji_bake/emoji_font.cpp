/*
 * Draws a code point sequence as one RGBA picture, using HarfBuzz to choose the glyph and FreeType
 * to load it. The constructor opens the face, selects its tallest strike and then builds the
 * shaper on that face. Render shapes the sequence, falls back to the first code point when shaping
 * does not give a single usable glyph, and copies the pixels out of the face's glyph slot. Each
 * load overwrites that slot, so calls on one font must not overlap even though Render is const.
 */
#include "tools/emoji_bake/emoji_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/emoji_bake/placeholder_frame.h"

namespace ts::bake {

struct EmojiFont::Fonts {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;

    // Releases in reverse order of creation, since the shaper refers to the face and the face
    // belongs to the library. The null checks matter when the constructor throws halfway: fonts_
    // is already built then and is still destroyed.
    ~Fonts() {
        if (shaper) hb_font_destroy(shaper);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// Glyph ids for the sequence after shaping; zero-width joiners and variation selectors that
// did not take part in a ligature are dropped rather than drawn as blanks.
std::vector<hb_codepoint_t> Shape(hb_font_t* font, const std::vector<char32_t>& codePoints) {
    hb_buffer_t* buffer = hb_buffer_create();
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        hb_buffer_add(buffer, codePoints[i], static_cast<unsigned>(i));
    }
    // hb_buffer_add leaves the content type unset, and both guessing the script and shaping need
    // it to be Unicode.
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    std::vector<hb_codepoint_t> glyphs;
    // After hb_shape the codepoint field holds a glyph id, no longer a character. The array
    // belongs to the buffer, so the ids are copied out before it is destroyed.
    for (unsigned i = 0; i < count; ++i) glyphs.push_back(info[i].codepoint);
    hb_buffer_destroy(buffer);
    return glyphs;
}

// Colour bitmaps come premultiplied BGRA; PNG wants straight RGBA.
RgbaImage Unpremultiply(const FT_Bitmap& bitmap) {
    RgbaImage image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < image.height; ++y) {
        // Rows are pitch bytes apart, which may exceed width * 4. Render rejects a negative pitch
        // before calling.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* bgra = row + x * 4;
            std::uint8_t* out = image.Pixel(x, y);
            const unsigned a = bgra[3];
            // Avoids dividing by zero; the pixel keeps the zeros the image was created with.
            if (a == 0) continue;
            // Adding a / 2 rounds to the nearest value: a stored 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. The cap covers a colour larger than its alpha.
            out[0] = static_cast<std::uint8_t>(std::min(255u, (bgra[2] * 255u + a / 2) / a));
            out[1] = static_cast<std::uint8_t>(std::min(255u, (bgra[1] * 255u + a / 2) / a));
            out[2] = static_cast<std::uint8_t>(std::min(255u, (bgra[0] * 255u + a / 2) / a));
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

}  // namespace

EmojiFont::EmojiFont(const std::filesystem::path& fontFile) : fonts_(std::make_unique<Fonts>()) {
    if (FT_Init_FreeType(&fonts_->library) != 0) throw std::runtime_error("FreeType failed");
    if (FT_New_Face(fonts_->library, fontFile.c_str(), 0, &fonts_->face) != 0) {
        throw std::runtime_error(fontFile.string() + ": cannot open the font");
    }
    if (!FT_HAS_COLOR(fonts_->face) || fonts_->face->num_fixed_sizes < 1) {
        throw std::runtime_error(fontFile.string() + ": not a colour bitmap emoji font");
    }
    // The largest strike is the one the pictures were drawn at.
    int best = 0;
    for (int i = 1; i < fonts_->face->num_fixed_sizes; ++i) {
        if (fonts_->face->available_sizes[i].height > fonts_->face->available_sizes[best].height) {
            best = i;
        }
    }
    if (FT_Select_Size(fonts_->face, best) != 0) {
        throw std::runtime_error(fontFile.string() + ": cannot select its bitmap size");
    }
    fonts_->shaper = hb_ft_font_create_referenced(fonts_->face);
}

// Defaulted here, where Fonts is a complete type, because unique_ptr needs that to delete it.
EmojiFont::~EmojiFont() = default;

std::optional<EmojiGlyph> EmojiFont::Render(const std::vector<char32_t>& codePoints) const {
    if (codePoints.empty()) return std::nullopt;
    EmojiGlyph glyph;
    const auto shaped = Shape(fonts_->shaper, codePoints);
    FT_UInt id = 0;
    // Glyph 0 is the font's "missing" glyph, so one result with id 0 counts as no result.
    if (shaped.size() == 1 && shaped[0] != 0) {
        id = shaped[0];
    } else {
        id = FT_Get_Char_Index(fonts_->face, codePoints[0]);
        if (id == 0) return std::nullopt;
        // A lone code point found by direct lookup is still the whole sequence, so it is no
        // fallback.
        glyph.fellBack = codePoints.size() > 1;
    }
    // An outline glyph is rendered to a grey bitmap first, so that the pixel mode test below marks
    // it NoColourPicture instead of failing.
    if (FT_Load_Glyph(fonts_->face, id, FT_LOAD_COLOR) != 0 ||
        (fonts_->face->glyph->format != FT_GLYPH_FORMAT_BITMAP &&
         FT_Render_Glyph(fonts_->face->glyph, FT_RENDER_MODE_NORMAL) != 0)) {
        throw std::runtime_error("cannot render glyph " + std::to_string(id));
    }
    const FT_Bitmap& bitmap = fonts_->face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) {
        glyph.standIn = StandIn::NoColourPicture;
        return glyph;
    }
    if (bitmap.pitch < 0) {
        throw std::runtime_error("glyph " + std::to_string(id) + " is stored bottom-up");
    }
    glyph.image = Unpremultiply(bitmap);
    if (HasDashedFrame(glyph.image)) glyph.standIn = StandIn::Placeholder;
    return glyph;
}

}  // namespace ts::bake
