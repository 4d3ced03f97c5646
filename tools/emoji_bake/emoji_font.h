#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "tools/emoji_bake/rgba_image.h"

namespace ts::bake {

// Why a glyph the font has is still nothing to show on its own.
enum class StandIn {
    None,
    // No colour bitmap: a joiner, a tag letter, a space.
    NoColourPicture,
    // A dashed sample frame around what a component adds (see HasDashedFrame).
    Placeholder,
};

struct EmojiGlyph {
    RgbaImage image;  // empty for NoColourPicture
    // The font has no single glyph for the whole sequence (a ZWJ or modifier sequence it does
    // not know), so the picture is that of the first code point alone.
    bool fellBack = false;
    StandIn standIn = StandIn::None;
};

// The colour bitmaps of a CBDT emoji font (Noto Color Emoji) at its native strike. Sequences
// are shaped with HarfBuzz, so that the font's own ligatures turn a ZWJ sequence, a flag or a
// skin tone into its one picture.
class EmojiFont {
  public:
    explicit EmojiFont(const std::filesystem::path& fontFile);  // throws std::runtime_error
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // Empty when the font has no glyph even for the first code point; a glyph that is no
    // picture of its own comes back with its standIn set.
    std::optional<EmojiGlyph> Render(const std::vector<char32_t>& codePoints) const;

  private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace ts::bake
