#include "platform/sdl/text_layout.h"

#include <algorithm>

namespace ts {

namespace {

// Decodes one code point at `i` and moves past it; a broken sequence reads as U+FFFD.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return U'\uFFFD';
    }
    char32_t cp = lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) cp = (cp << 6) | (byte(i + k) & 0x3F);
    i += extra + 1;
    return cp;
}

bool IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
           (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

// A word or a run of spaces, in pieces of one colour and one font.
struct Token {
    std::vector<TextPiece> pieces;
    bool space = false;
};

using Paragraph = std::vector<Token>;

// Splits the runs into paragraphs of tokens; a word may span runs of several colours.
std::vector<Paragraph> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Paragraph> paragraphs(1);
    FontFace lastLetterFace = FontFace::Latin;
    for (const TextRun& run : runs) {
        std::string_view text = run.text;
        for (size_t i = 0; i < text.size();) {
            size_t start = i;
            char32_t c = NextCodePoint(text, i);
            if (c == U'\n') {
                paragraphs.emplace_back();
                continue;
            }
            bool space = c == U' ';
            FontFace face = space         ? lastLetterFace
                            : IsArabic(c) ? FontFace::Arabic
                                          : FontFace::Latin;
            if (!space) lastLetterFace = face;
            Paragraph& p = paragraphs.back();
            if (p.empty() || p.back().space != space) p.push_back({{}, space});
            std::vector<TextPiece>& pieces = p.back().pieces;
            if (pieces.empty() || pieces.back().color != run.color || pieces.back().face != face)
                pieces.push_back({"", run.color, face});
            pieces.back().text.append(text.substr(start, i - start));
        }
    }
    return paragraphs;
}

bool ParagraphHasArabic(const Paragraph& p) {
    for (const Token& t : p)
        for (const TextPiece& piece : t.pieces)
            if (piece.face == FontFace::Arabic) return true;
    return false;
}

TextLine Join(const std::vector<const Token*>& tokens, const MeasureText& measure) {
    TextLine line;
    for (const Token* token : tokens)
        for (const TextPiece& piece : token->pieces) {
            if (!line.pieces.empty() && line.pieces.back().color == piece.color &&
                line.pieces.back().face == piece.face)
                line.pieces.back().text += piece.text;
            else
                line.pieces.push_back(piece);
        }
    for (TextPiece& piece : line.pieces) {
        piece.width = measure(piece.text, piece.face);
        line.width += piece.width;
    }
    return line;
}

// Greedy filling, token by token in the order given; `fromRight` tokens come last word
// first. A line is measured as it will be drawn, its pieces whole: words measured one by
// one add up to less than the line they make (the font's spacing between letters and
// the rounding of each measure), and a line that only fits in parts is drawn too wide.
std::vector<TextLine> Fill(const std::vector<const Token*>& tokens, float maxWidth, bool fromRight,
                           const MeasureText& measure) {
    std::vector<TextLine> lines;
    std::vector<const Token*> line, spaces;
    auto drawn = [&](std::vector<const Token*> group) {
        if (fromRight) std::reverse(group.begin(), group.end());
        return Join(group, measure);
    };
    for (const Token* token : tokens) {
        if (token->space) {
            if (!line.empty()) spaces.push_back(token);
            continue;
        }
        std::vector<const Token*> longer = line;
        longer.insert(longer.end(), spaces.begin(), spaces.end());
        longer.push_back(token);
        spaces.clear();
        if (maxWidth > 0 && !line.empty() && drawn(longer).width > maxWidth) {
            lines.push_back(drawn(line));
            line = {token};
        } else {
            line = std::move(longer);
        }
    }
    lines.push_back(drawn(line));
    return lines;
}

}  // namespace

bool HasArabic(std::string_view text) {
    for (size_t i = 0; i < text.size();)
        if (IsArabic(NextCodePoint(text, i))) return true;
    return false;
}

std::vector<TextLine> LayOutText(const std::vector<TextRun>& runs, float maxWidth, bool rightToLeft,
                                 const MeasureText& measure) {
    std::vector<TextLine> lines;
    for (const Paragraph& paragraph : Tokenize(runs)) {
        std::vector<const Token*> tokens;
        for (const Token& t : paragraph) tokens.push_back(&t);
        bool fromRight = rightToLeft || ParagraphHasArabic(paragraph);
        if (fromRight) std::reverse(tokens.begin(), tokens.end());
        for (TextLine& line : Fill(tokens, maxWidth, fromRight, measure))
            lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace ts
