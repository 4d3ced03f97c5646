/*
 * Turns JSON text with comments into a JsonDocument by recursive descent in a single forward pass.
 * Value reads one value and hands brackets to Container, which calls Value again for its members,
 * so nesting in the text becomes nesting of JsonNode. Between tokens SkipTrivia gathers comments
 * and line breaks, and its callers decide which member a comment belongs to. The methods share one
 * cursor, pos_, and each leaves it just past what it has read. Scalars are checked but never
 * converted, so their spelling survives. A syntax error throws at once, and no partial document is
 * returned.
 */
#include "tools/json_format/scene_json.h"

#include <cstdint>

#include "engine/resources/json_file.h"

namespace ts {

namespace {

// The comments between two tokens, and where the line breaks fell among them.
struct Trivia {
    // Whether a comment starts on the previous token's line is what later tells a trailing comment
    // from one that goes above the next member.
    struct Item {
        JsonComment comment;
        bool onTokenLine = false;  // begins on the line where the token before it ends
    };
    std::vector<Item> comments;
    bool newline = false;          // a line break anywhere between the two tokens
    bool blankBeforeNext = false;  // an empty line right above the next token
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Wider than any valid number or literal, so that a bad word is taken or noticed whole: "12abc" is
// reported as a malformed number, not as 12 followed by something unexpected.
bool IsWordChar(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.' ||
           c == '+' || c == '-';
}

// Names a character for an error message. Bytes outside printable ASCII are shown in hex, so 0xC3
// gives "byte 0xC3". The cast to unsigned char keeps the shift from working on a negative number
// where char is signed.
std::string Shown(char c) {
    if (c == '\'') return "\"'\"";
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F) {
        const char* digits = "0123456789ABCDEF";
        return std::string("byte 0x") + digits[byte >> 4] + digits[byte & 0xF];
    }
    return std::string("'") + c + "'";
}

class Parser {
  public:
    Parser(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    JsonDocument Document() {
        JsonDocument document;
        Trivia before = SkipTrivia();
        if (AtEnd()) Fail("no JSON value in the file");
        for (Trivia::Item& item : before.comments) document.leading.push_back(item.comment);
        // Nothing stands above the first header comment, so empty lines at the top of the file are
        // dropped.
        if (!document.leading.empty()) document.leading.front().blankBefore = false;
        document.blankBeforeRoot = before.blankBeforeNext && !document.leading.empty();
        document.root = Value();
        Trivia after = SkipTrivia();
        // Once one comment starts below the root's last line, this stays false, and the later ones
        // go to `after` in their written order.
        bool onRootLine = true;
        for (Trivia::Item& item : after.comments) {
            onRootLine = onRootLine && item.onTokenLine;
            if (onRootLine)
                document.trailing.push_back(item.comment.text);
            else
                document.after.push_back(item.comment);
        }
        if (!AtEnd()) Fail("unexpected " + Shown(Peek()) + " after the JSON value");
        return document;
    }

  private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    // At the end this yields '\0', which matches no token, so callers can compare without a bounds
    // check. A NUL byte in the text looks the same, hence the separate AtEnd tests where the two
    // need different messages.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    [[noreturn]] void FailAt(size_t offset, const std::string& what) const {
        TextPosition at = PositionAt(text_, offset);
        throw JsonSyntaxError(file_ + ":" + std::to_string(at.line) + ":" +
                              std::to_string(at.column) + ": " + what);
    }
    [[noreturn]] void Fail(const std::string& what) const { FailAt(pos_, what); }

    // Moves to the next token or the end of the text. Spaces and tabs leave no trace; only
    // comments and line breaks are recorded.
    Trivia SkipTrivia() {
        Trivia trivia;
        // Two breaks in a row make an empty line. In "1,\n\n// why\n2" the comment is reached with
        // breaks at 2 and gets blankBefore; the count restarts, so the 2 is reached with 1 and
        // blankBeforeNext stays false.
        int breaks = 0;  // line breaks since the last token or comment
        bool onTokenLine = true;
        while (!AtEnd()) {
            char c = Peek();
            if (c == '\n') {
                ++breaks;
                onTokenLine = false;
                trivia.newline = true;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '/') {
                Trivia::Item item;
                item.onTokenLine = onTokenLine;
                item.comment.blankBefore = breaks >= 2;
                item.comment.text = Comment();
                // A block comment that spans lines ends on a later line than the token before it,
                // so what follows it no longer counts as being on that token's line.
                if (item.comment.text.find('\n') != std::string::npos) {
                    onTokenLine = false;
                    trivia.newline = true;
                }
                trivia.comments.push_back(std::move(item));
                breaks = 0;
            } else {
                break;
            }
        }
        trivia.blankBeforeNext = breaks >= 2;
        return trivia;
    }

    std::string Comment() {
        size_t start = pos_;
        char kind = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
        if (kind == '/') {
            // The line break is left unread so that SkipTrivia counts it. Trailing blanks go,
            // including the '\r' of a CRLF ending.
            size_t end = text_.find('\n', pos_);
            if (end == std::string_view::npos) end = text_.size();
            pos_ = end;
            std::string_view comment = text_.substr(start, end - start);
            while (!comment.empty() &&
                   (comment.back() == ' ' || comment.back() == '\t' || comment.back() == '\r'))
                comment.remove_suffix(1);
            return std::string(comment);
        }
        if (kind == '*') {
            size_t end = text_.find("*/", pos_ + 2);
            if (end == std::string_view::npos) FailAt(start, "a /* comment that is never closed");
            pos_ = end + 2;
            return std::string(text_.substr(start, pos_ - start));
        }
        Fail("a lone '/' (comments start with // or /*)");
    }

    // Expects the cursor on the value's first character, with the trivia before it already
    // skipped. The bracket kinds recurse through Container; the rest return a Scalar node holding
    // the source text.
    JsonNode Value() {
        char c = Peek();
        if (c == '{') return Container(true);
        if (c == '[') return Container(false);
        JsonNode node;
        if (c == '"')
            node.scalar = String();
        else if (c == '-' || IsDigit(c))
            node.scalar = Number();
        else if (c >= 'a' && c <= 'z')
            node.scalar = Literal();
        else if (AtEnd())
            Fail("the text ends where a value should be");
        else
            Fail("expected a value, found " + Shown(c));
        return node;
    }

    std::string Literal() {
        size_t start = pos_;
        while (!AtEnd() && IsWordChar(Peek())) ++pos_;
        std::string word(text_.substr(start, pos_ - start));
        if (word != "true" && word != "false" && word != "null")
            FailAt(start, "\"" + word + "\" is not a value (true, false, null or a quoted string)");
        return word;
    }

    // Follows the JSON number grammar by moving the cursor only, so "-2.0" stays "-2.0" and a huge
    // exponent cannot overflow anything.
    std::string Number() {
        size_t start = pos_;
        if (Peek() == '-') ++pos_;
        // A leading zero stands alone: in "012" only the 0 is taken, and the 1 after it then fails
        // the word-character check below.
        if (Peek() == '0') {
            ++pos_;
        } else if (IsDigit(Peek())) {
            while (IsDigit(Peek())) ++pos_;
        } else {
            FailAt(start, "a '-' that no digit follows");
        }
        if (Peek() == '.') {
            ++pos_;
            if (!IsDigit(Peek())) FailAt(start, "a number with no digit after its '.'");
            while (IsDigit(Peek())) ++pos_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!IsDigit(Peek())) FailAt(start, "a number with no digit in its exponent");
            while (IsDigit(Peek())) ++pos_;
        }
        if (!AtEnd() && IsWordChar(Peek()))
            FailAt(start, "a malformed number (JSON numbers are like 12, -2.0 or 1e-3)");
        return std::string(text_.substr(start, pos_ - start));
    }

    // `at` is the index of the first hex digit, two past the backslash, which is why the error
    // points at `at - 2`. The digits are checked before std::stoul because that function would
    // also accept a sign, leading blanks or fewer digits.
    unsigned HexQuad(size_t at) {
        if (at + 4 > text_.size() ||
            !std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(at),
                         text_.begin() + static_cast<std::ptrdiff_t>(at + 4), IsHex))
            FailAt(at - 2, "\\u needs four hexadecimal digits");
        return static_cast<unsigned>(std::stoul(std::string(text_.substr(at, 4)), nullptr, 16));
    }

    // One UTF-8 sequence starting at pos_; a malformed one fails as the loader's would.
    void Utf8Sequence() {
        auto byte = [&](size_t i) { return static_cast<unsigned char>(text_[i]); };
        unsigned char lead = byte(pos_);
        size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || pos_ + length > text_.size())
            Fail("malformed UTF-8 in a string");
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C3 A9 the lead gives 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
        std::uint32_t code = lead & (0x3F >> (length - 1));
        for (size_t i = 1; i < length; ++i) {
            if ((byte(pos_ + i) & 0xC0) != 0x80) Fail("malformed UTF-8 in a string");
            code = (code << 6) | (byte(pos_ + i) & 0x3F);
        }
        // Smallest code point that needs each length, indexed by length. It rejects overlong
        // forms: C0 80 decodes to 0, below the 0x80 that two bytes require. Encoded surrogates are
        // refused as well.
        static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            Fail("malformed UTF-8 in a string");
        pos_ += length;
    }

    // Returns the source text with its quotes and escapes untouched. Escapes are only validated,
    // so keys that differ in spelling stay different here even if they decode to the same string.
    std::string String() {
        size_t start = pos_;
        ++pos_;
        while (true) {
            // Tested before the control-character check, because '\n' is also below 0x20 and would
            // otherwise get the less helpful message.
            if (AtEnd() || Peek() == '\n') FailAt(start, "a string that is not closed on its line");
            auto c = static_cast<unsigned char>(Peek());
            if (c == '"') break;
            if (c < 0x20) Fail("a control character in a string (write it as an escape)");
            if (c >= 0x80) {
                Utf8Sequence();
                continue;
            }
            ++pos_;
            // From here the cursor is on the character after a backslash. Consuming it in this
            // pass keeps the quote in \" from ending the string.
            if (c != '\\') continue;
            if (AtEnd() || Peek() == '\n') FailAt(start, "a string that is not closed on its line");
            char escaped = Peek();
            if (escaped == 'u') {
                unsigned code = HexQuad(pos_ + 1);
                // Steps over the 'u' and its four digits, which leaves the backslash of this
                // escape at pos_ - 6 for the errors below.
                pos_ += 5;
                if (code >= 0xDC00 && code <= 0xDFFF)
                    FailAt(pos_ - 6, "a \\u escape of a lone low surrogate");
                if (code >= 0xD800 && code <= 0xDBFF) {
                    unsigned low = text_.substr(pos_, 2) == "\\u" ? HexQuad(pos_ + 2) : 0;
                    if (low < 0xDC00 || low > 0xDFFF)
                        FailAt(pos_ - 6,
                               "a \\u escape of a high surrogate with no low one after it");
                    pos_ += 6;
                }
            } else if (std::string_view("\"\\/bfnrt").find(escaped) != std::string_view::npos) {
                ++pos_;
            } else {
                FailAt(pos_ - 1, "an unknown escape \\" + std::string(1, escaped) +
                                     " (JSON knows \\\" \\\\ \\/ \\b \\f \\n \\r \\t \\uXXXX)");
            }
        }
        ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    using Items = std::vector<Trivia::Item>;

    // Comments that go above the next member (or above the closing bracket).
    static void KeepAbove(Items::const_iterator from, Items::const_iterator to,
                          std::vector<JsonComment>& above) {
        for (auto it = from; it != to; ++it) above.push_back(it->comment);
    }

    // Reads an object or array from its opening bracket through its closing one. `pending` carries
    // comments forward until it is known whether a member or the closing bracket follows; they
    // become that member's `leading` or the node's `closing`.
    JsonNode Container(bool object) {
        JsonNode node;
        node.kind = object ? JsonNode::Kind::Object : JsonNode::Kind::Array;
        const char close = object ? '}' : ']';
        ++pos_;
        Trivia opening = SkipTrivia();
        std::vector<JsonComment> pending;
        KeepAbove(opening.comments.begin(), opening.comments.end(), pending);
        bool blankAbove = false;  // nothing is kept above the first member
        // Comments after the opening bracket go above the first member, even those on the
        // bracket's own line. The first of them loses its empty line, but a gap between the last
        // one and the member is kept.
        if (!pending.empty()) {
            pending.front().blankBefore = false;
            blankAbove = opening.blankBeforeNext;
        }
        if (Peek() == close) {
            ++pos_;
            node.closing = std::move(pending);
            return node;
        }
        while (true) {
            JsonMember member;
            member.leading = std::move(pending);
            // A moved-from vector is only guaranteed to be valid, not empty, so it is cleared
            // before it collects comments for the next member.
            pending.clear();
            member.blankBefore = blankAbove;
            if (object) {
                if (Peek() != '"')
                    Fail(AtEnd() ? "the text ends inside an object"
                                 : "expected a quoted key, found " + Shown(Peek()));
                member.key = String();
                // A comment on either side of the colon has no slot of its own in JsonMember, so
                // it moves above the whole member, behind those already there.
                Trivia beforeColon = SkipTrivia();
                KeepAbove(beforeColon.comments.begin(), beforeColon.comments.end(), member.leading);
                if (Peek() != ':') Fail("expected ':' after the key " + member.key);
                ++pos_;
                Trivia afterColon = SkipTrivia();
                KeepAbove(afterColon.comments.begin(), afterColon.comments.end(), member.leading);
            }
            member.value = Value();

            Trivia afterValue = SkipTrivia();
            // Splits the comments at the first one that starts below the value's last line: those
            // before it trail this member, the rest wait in `pending`.
            auto above = std::find_if(afterValue.comments.begin(), afterValue.comments.end(),
                                      [](const Trivia::Item& item) { return !item.onTokenLine; });
            for (auto it = afterValue.comments.begin(); it != above; ++it)
                member.trailing.push_back(it->comment.text);
            KeepAbove(above, afterValue.comments.cend(), pending);
            blankAbove = afterValue.blankBeforeNext;

            if (Peek() == ',') {
                size_t comma = pos_;
                ++pos_;
                Trivia afterComma = SkipTrivia();
                // "value, // why" explains the value when the comma sits on its line.
                bool commaOnValueLine = !afterValue.newline;
                // With "1, // a" the comment trails the 1. If the comma sits on a later line than
                // the value, a comment after it goes above the next member instead.
                auto next = afterComma.comments.begin();
                if (commaOnValueLine)
                    for (; next != afterComma.comments.end() && next->onTokenLine; ++next)
                        member.trailing.push_back(next->comment.text);
                KeepAbove(next, afterComma.comments.cend(), pending);
                // Replaces the value measured before the comma, so an empty line counts only when
                // it lies between the comma, or the last comment after it, and the next member.
                blankAbove = afterComma.blankBeforeNext;
                node.members.push_back(std::move(member));
                // Checked here so that the error points at the comma itself; otherwise the loop
                // would go on and complain about the bracket.
                if (Peek() == close)
                    FailAt(comma, std::string("a comma before '") + close +
                                      "' (JSON has no trailing commas)");
                continue;
            }
            node.members.push_back(std::move(member));
            // Without a comma only the closing bracket may follow. Comments still pending then
            // have no next member and are stored as `closing`.
            if (Peek() == close) {
                ++pos_;
                node.closing = std::move(pending);
                return node;
            }
            if (AtEnd())
                Fail(object ? "the text ends inside an object" : "the text ends inside an array");
            Fail(std::string("expected ',' or '") + close + "', found " + Shown(Peek()));
        }
    }

    // A view and a reference, not copies: the caller's text and file name must outlive the parser,
    // as they do within ParseSceneJson.
    std::string_view text_;
    const std::string& file_;
    size_t pos_ = 0;
};

}  // namespace

JsonDocument ParseSceneJson(std::string_view text, const std::string& file) {
    return Parser(text, file).Document();
}

}  // namespace ts
