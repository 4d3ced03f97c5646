/*
 * Turns tagged text into coloured runs in three passes: the text is cut into literal, opening and
 * closing tokens, the tags are paired up, and a stack of colours is then followed through the
 * tokens. Pairing comes before colouring because a tag without a partner must come out as plain
 * text, which is known only once the whole text has been seen. Tokens view the caller's text; the
 * runs hold copies.
 */
#include "engine/render/color_tags.h"

#include <cctype>
#include <optional>

namespace ts {

namespace {

constexpr std::string_view kOpenPrefix = "<color=#";
constexpr std::string_view kClose = "</color>";

struct Token {
    enum class Kind { Literal, Open, Close } kind;
    std::string_view text;
    Color color{};
    bool matched = false;
};

std::optional<int> HexByte(std::string_view s) {
    int value = 0;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        // The digits so far move up one hex place: "8f" gives 8 * 16 + 15 = 143.
        value = value * 16 + (std::isdigit(static_cast<unsigned char>(c))
                                  ? c - '0'
                                  : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
    }
    return value;
}

// The colour of an opening tag that starts at `text`, and the tag's length.
std::optional<std::pair<Color, size_t>> OpenTag(std::string_view text) {
    if (!text.starts_with(kOpenPrefix)) return std::nullopt;
    size_t end = text.find('>', kOpenPrefix.size());
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view hex = text.substr(kOpenPrefix.size(), end - kOpenPrefix.size());
    // Both lengths are even, so the loop below reads whole pairs; with six digits the alpha stays
    // 1.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channel[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 < hex.size(); ++i) {
        std::optional<int> byte = HexByte(hex.substr(i * 2, 2));
        if (!byte) return std::nullopt;
        channel[i] = static_cast<float>(*byte) / 255.0f;
    }
    return std::pair{Color{channel[0], channel[1], channel[2], channel[3]}, end + 1};
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t literalStart = 0;
    auto flush = [&](size_t end) {
        if (end > literalStart)
            tokens.push_back(
                {Token::Kind::Literal, text.substr(literalStart, end - literalStart), {}});
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::string_view rest = text.substr(i);
        if (auto open = OpenTag(rest)) {
            flush(i);
            tokens.push_back({Token::Kind::Open, rest.substr(0, open->second), open->first});
            i += open->second;
        } else if (rest.starts_with(kClose)) {
            flush(i);
            tokens.push_back({Token::Kind::Close, rest.substr(0, kClose.size()), {}});
            i += kClose.size();
        } else {
            // A '<' that starts no tag stays in the current literal, since literalStart is not
            // moved.
            ++i;
            continue;
        }
        literalStart = i;
    }
    flush(text.size());
    return tokens;
}

// Pairs each closing tag with the latest unpaired opening tag before it.
void MatchTags(std::vector<Token>& tokens) {
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
            // With two openings and one closing after them, the inner opening gets the pair and
            // the outer one stays unmatched, to be shown as text.
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), color});
}

}  // namespace

std::vector<TextRun> ParseColorTags(std::string_view text, Color base) {
    std::vector<Token> tokens = Tokenize(text);
    MatchTags(tokens);
    std::vector<TextRun> runs;
    std::vector<Color> colors{base};
    for (const Token& t : tokens) {
        if (!t.matched) {
            Append(runs, t.text, colors.back());
        } else if (t.kind == Token::Kind::Open) {
            // The alpha is scaled by the base's, not by the enclosing tag's, so nesting does not
            // fade twice: base alpha 0.5 and tag alpha 80 give 128 / 255 * 0.5, about 0.25.
            colors.push_back({t.color.r, t.color.g, t.color.b, t.color.a * base.a});
        } else {
            // Never removes the base colour: each matched closing tag follows its own matched
            // opening tag, which pushed one.
            colors.pop_back();
        }
    }
    return runs;
}

}  // namespace ts
