#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

// Scene data as written: every value keeps its text (numbers stay "-2.0", strings keep their
// escapes), objects keep their key order and duplicates, and every comment stays next to
// what it was written beside. Only the layout between the tokens is left out.
struct JsonComment {
    std::string text;          // "// why" or "/* why */", exactly as written
    bool blankBefore = false;  // an empty line separated it from what came before
};

struct JsonMember;

struct JsonNode {
    enum class Kind { Scalar, Object, Array };
    Kind kind = Kind::Scalar;
    std::string scalar;                // the text of a string, number, true, false or null
    std::vector<JsonMember> members;   // an object's members, an array's elements
    std::vector<JsonComment> closing;  // comments after the last member, on lines of their own
};

struct JsonMember {
    std::string key;  // the quoted key as written; empty for an array element
    JsonNode value;
    std::vector<JsonComment> leading;   // comments on the lines above it
    std::vector<std::string> trailing;  // comments after it on the line where it ends
    bool blankBefore = false;           // an empty line above it (and above its comments)
};

struct JsonDocument {
    std::vector<JsonComment> leading;  // the file's header comments
    bool blankBeforeRoot = false;
    JsonNode root;
    std::vector<std::string> trailing;  // on the line where the root ends
    std::vector<JsonComment> after;     // on the lines after it
};

// Text that is not JSON with comments; the message is "file:line:column: what".
class JsonSyntaxError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads JSON with // and /* */ comments, as the scene loader accepts it: strict JSON
// otherwise (no trailing commas, well-formed UTF-8 in strings). Throws JsonSyntaxError
// naming `file` and the place, counted from 1.
JsonDocument ParseSceneJson(std::string_view text, const std::string& file);

}  // namespace ts
