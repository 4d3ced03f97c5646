/*
 * Shapes text line by line: each line is decoded from UTF-8 to code points, has its marks and
 * digits adjusted, is shaped and reordered by FriBidi, and is encoded again. The options come
 * before the shaping, because dropping marks changes the length that FriBidi's parallel arrays are
 * sized to. The shaper holds no state, so one shared instance serves all calls.
 */
#include "game/localization/fribidi_arabic_shaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace ts {

namespace {

using Codepoints = std::vector<FriBidiChar>;

// FriBidi writes a lam-alef ligature over the lam and leaves this filler where the alef was.
constexpr FriBidiChar kLigatureFiller = 0xFEFF;
constexpr FriBidiChar kArabicIndicZero = 0x0660;

// The Arabic vowel and Quranic marks that sit on a letter rather than being one.
bool IsTashkeel(FriBidiChar c) {
    // The gaps are deliberate: 0x06DD, 0x06DE, 0x06E5, 0x06E6 and 0x06E9 lie among the marks but
    // do not combine with a letter, so they stay in the text.
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 ||
           c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED);
}

Codepoints Decode(std::string_view utf8) {
    // A code point takes at least one byte, so the byte count is a sufficient upper bound; the
    // real count then trims the buffer.
    Codepoints out(utf8.size() + 1);
    FriBidiStrIndex count = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, utf8.data(), static_cast<FriBidiStrIndex>(utf8.size()), out.data());
    out.resize(static_cast<size_t>(count));
    return out;
}

std::string Encode(const Codepoints& text) {
    if (text.empty()) return {};
    // UTF-8 needs at most four bytes for a code point, and the extra byte holds the zero FriBidi
    // writes at the end, which the resize cuts off again.
    std::string out(text.size() * 4 + 1, '\0');
    FriBidiStrIndex bytes = fribidi_unicode_to_charset(
        FRIBIDI_CHAR_SET_UTF8, text.data(), static_cast<FriBidiStrIndex>(text.size()), out.data());
    out.resize(static_cast<size_t>(bytes));
    return out;
}

void ApplyOptions(Codepoints& line, ArabicShapeOptions options) {
    if (!options.showTashkeel) std::erase_if(line, IsTashkeel);
    // Only ASCII digits change: '7' becomes 0x0660 + 7 = 0x0667.
    if (options.useHinduNumbers)
        for (FriBidiChar& c : line)
            if (c >= '0' && c <= '9') c = kArabicIndicZero + (c - '0');
}

// One line: bidi levels, Arabic joining, presentation forms, then visual order.
void ShapeLine(Codepoints& line) {
    if (line.empty()) return;
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    std::vector<FriBidiArabicProp> joining(line.size());

    fribidi_get_bidi_types(line.data(), length, types.data());
    fribidi_get_bracket_types(line.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_WLTR;
    // The weak left-to-right direction is only a fallback; the call writes the direction it found
    // back into it, and the reordering below needs that one. Zero means failure, and the line then
    // stays as it was.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0)
        return;
    fribidi_get_joining_types(line.data(), length, joining.data());
    // Joining turns each letter's own type into the form its neighbours call for, which
    // fribidi_shape then reads. Both work on logical order, so they must come before the
    // reordering.
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());

    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_shape(flags, levels.data(), length, joining.data(), line.data());
    if (fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), line.data(),
                             nullptr) == 0)
        return;
    // The fillers go last, since removing them earlier would put the line out of step with its
    // types and levels.
    std::erase(line, kLigatureFiller);
}

}  // namespace

std::string FribidiArabicShaper::Shape(std::string_view utf8, ArabicShapeOptions options) const {
    std::string shaped;
    size_t start = 0;
    while (true) {
        size_t end = utf8.find('\n', start);
        // On the last line end is npos, and substr clamps the huge length to what is left. "a\n"
        // gives "a" and then an empty line, so a closing line break is kept.
        Codepoints line = Decode(utf8.substr(start, end - start));
        ApplyOptions(line, options);
        ShapeLine(line);
        shaped += Encode(line);
        if (end == std::string_view::npos) break;
        shaped += '\n';
        start = end + 1;
    }
    return shaped;
}

const ArabicShaper& GameArabicShaper() {
    // Built on the first call and kept until the program ends, so the reference may be held.
    static const FribidiArabicShaper shaper;
    return shaper;
}

std::string ShapeArabic(std::string_view utf8, ArabicShapeOptions options) {
    return GameArabicShaper().Shape(utf8, options);
}

}  // namespace ts
