/*
 * Prints parsed JSON, comments included, in one fixed layout. Flat tries a node on a single line;
 * where that is impossible or too wide, Broken opens the container and Members fills its lines,
 * calling Broken again for members that need it. Finished lines go to out_, but the last line of a
 * broken node is handed back so that the caller can still add to it. FormatSceneJson wraps the
 * printer with a check that the meaning is unchanged.
 */
#include "tools/json_format/house_style.h"

#include <optional>
#include <stdexcept>

#include "engine/resources/json_file.h"

namespace ts {

namespace {

// Columns as the eye counts them: one per code point, so Arabic and Russian texts are not
// wrapped early for their longer encoding.
size_t Columns(std::string_view text) {
    size_t columns = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: the two bytes of "é", C3
    // A9, count as one column.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;
    return columns;
}

bool IsContainer(const JsonNode& node) {
    return node.kind != JsonNode::Kind::Scalar;
}

// The node on one line; nothing when a comment or a kept empty line inside it needs lines.
std::optional<std::string> Flat(const JsonNode& node) {
    if (!IsContainer(node)) return node.scalar;
    if (!node.closing.empty()) return std::nullopt;
    const bool object = node.kind == JsonNode::Kind::Object;
    if (node.members.empty()) return object ? "{}" : "[]";
    std::string text = object ? "{ " : "[";
    for (size_t i = 0; i < node.members.size(); ++i) {
        const JsonMember& member = node.members[i];
        if (!member.leading.empty() || !member.trailing.empty() || member.blankBefore)
            return std::nullopt;
        // One nested node that cannot be flat keeps every container around it from being flat too.
        std::optional<std::string> value = Flat(member.value);
        if (!value) return std::nullopt;
        if (i > 0) text += ", ";
        if (object) text += member.key + ": ";
        text += *value;
    }
    text += object ? " }" : "]";
    return text;
}

class Printer {
  public:
    std::string Document(const JsonDocument& document) {
        Comments(document.leading, 0);
        if (document.blankBeforeRoot) out_ += '\n';
        std::string last;
        std::optional<std::string> flat = Flat(document.root);
        // A scalar root has no brackets to break at, so it stays on one line at any width.
        if (flat && (!IsContainer(document.root) || Columns(*flat) <= kHouseStyleWidth))
            last = *flat;
        else
            last = Broken("", document.root, 0, "");
        Trailing(last, document.trailing);
        Line(0, last);
        Comments(document.after, 0);
        // Moves the text out, so a Printer serves for one document.
        return std::move(out_);
    }

  private:
    void Line(size_t indent, std::string_view text) {
        // An empty line gets no indent, which would leave trailing spaces.
        if (!text.empty()) out_.append(indent, ' ').append(text);
        out_ += '\n';
    }

    // A block comment's later lines stay as written.
    void Comments(const std::vector<JsonComment>& comments, size_t indent) {
        for (const JsonComment& comment : comments) {
            if (comment.blankBefore) out_ += '\n';
            Line(indent, comment.text);
        }
    }

    static void Trailing(std::string& line, const std::vector<std::string>& comments) {
        for (const std::string& comment : comments) line += " " + comment;
    }

    // Writes `head` and the opening bracket, then the members one level deeper; returns the
    // closing bracket with `suffix`, the last line, for the caller to end.
    std::string Broken(const std::string& head, const JsonNode& node, size_t indent,
                       const std::string& suffix) {
        const bool object = node.kind == JsonNode::Kind::Object;
        Line(indent, head + (object ? "{" : "["));
        Members(node, indent + kHouseStyleIndent);
        return (object ? "}" : "]") + suffix;
    }

    void Members(const JsonNode& node, size_t indent) {
        const bool array = node.kind == JsonNode::Kind::Array;
        // Held without its indent, which Line adds; the width checks below therefore count indent
        // separately.
        std::string line;  // members gathered for the current line
        auto endLine = [&] {
            if (!line.empty()) Line(indent, line);
            line.clear();
        };
        for (size_t i = 0; i < node.members.size(); ++i) {
            const JsonMember& member = node.members[i];
            const std::string suffix = i + 1 < node.members.size() ? "," : "";
            const std::string head = array ? "" : member.key + ": ";
            // Containers in an array do not share a line with their neighbours, while those in an
            // object may.
            const bool lineOfItsOwn = array && IsContainer(member.value);
            if (lineOfItsOwn || !member.leading.empty() || member.blankBefore ||
                !member.trailing.empty())
                endLine();
            // The gathered line has been ended above; otherwise these comments would land before
            // members that precede them.
            Comments(member.leading, indent);
            if (member.blankBefore) out_ += '\n';

            std::optional<std::string> flat = Flat(member.value);
            std::string piece = flat ? head + *flat + suffix : "";
            bool broken = false;
            // The 1 is the joining space: at indent 4, a line of 20 columns and a piece of 9, its
            // comma included, need 4 + 20 + 1 + 9 = 34.
            if (flat && !line.empty() &&
                indent + Columns(line) + 1 + Columns(piece) <= kHouseStyleWidth) {
                line += " " + piece;
            } else if (flat && (!IsContainer(member.value) ||
                                indent + Columns(piece) <= kHouseStyleWidth)) {
                // A scalar wider than the limit also ends up here, on a line that runs over, since
                // it cannot be broken.
                endLine();
                line = piece;
            } else {
                // Broken writes straight to out_, so the members gathered so far must go out first
                // to keep their order.
                endLine();
                line = Broken(head, member.value, indent, suffix);
                broken = true;
            }
            // The comma is already in the line; after a // comment it would become part of the
            // comment.
            Trailing(line, member.trailing);
            // A trailing // comment runs to the end of its line, so no further member may follow
            // it there.
            if (lineOfItsOwn || broken || !member.trailing.empty()) endLine();
        }
        endLine();
        Comments(node.closing, indent);
    }

    std::string out_;
};

}  // namespace

std::string PrintHouseStyle(const JsonDocument& document) {
    return Printer().Document(document);
}

// Parses both the input and the result with ParseJson and compares the values, so a layout mistake
// that changes data throws before the caller can write the file.
std::string FormatSceneJson(std::string_view text, const std::string& file) {
    std::string formatted = PrintHouseStyle(ParseSceneJson(text, file));
    // Read as the game reads scene data, both must mean the same.
    if (ParseJson(text, file) != ParseJson(formatted, file))
        throw std::logic_error(file + ": formatted, it would read differently; the formatter " +
                               "is at fault, the file is left alone");
    return formatted;
}

}  // namespace ts
