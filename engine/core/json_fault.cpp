/*
 * Finds where and why a JSON text is refused. FaultOf starts from an exception already thrown: it
 * cuts the reason out of the message and takes the byte from a syntax error, or else parses the
 * text again with a handler that builds nothing and notes where the parser stops. NestingTooDeepAt
 * scans the bytes in one loop with a depth counter, so its own stack use does not grow with the
 * nesting.
 */
#include "engine/core/json_fault.h"

namespace ts {

namespace {

// Takes every value and keeps only where the parser stopped.
class FaultPosition : public nlohmann::json_sax<Json> {
  public:
    std::size_t bytesRead = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // A number overflow arrives here as well as bad syntax, which lets the second parse place it.
    // Returning false ends the parse.
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception&) override {
        bytesRead = position;
        return false;
    }
};

// "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error …" and
// "[json.exception.out_of_range.406] number overflow parsing '1e999'" without their tags.
std::string ReasonOf(std::string_view what) {
    if (size_t tag = what.find("] "); tag != std::string_view::npos) what.remove_prefix(tag + 2);
    // A syntax error names its place up to the first ": "; in other messages a colon may belong to
    // the reason.
    if (what.starts_with("parse error"))
        if (size_t colon = what.find(": "); colon != std::string_view::npos)
            what.remove_prefix(colon + 2);
    return std::string(what);
}

}  // namespace

JsonFault FaultOf(std::string_view text, const Json::exception& error, bool ignoreComments) {
    JsonFault fault{0, ReasonOf(error.what())};
    if (const auto* syntax = dynamic_cast<const Json::parse_error*>(&error)) {
        fault.bytesRead = syntax->byte;
        return fault;
    }
    FaultPosition position;
    // Strictness and comment handling match the first parse, so this one stops at the same fault.
    Json::sax_parse(text, &position, Json::input_format_t::json, true, ignoreComments);
    fault.bytesRead = position.bytesRead;
    return fault;
}

std::optional<std::size_t> NestingTooDeepAt(std::string_view text, bool ignoreComments) {
    enum class In { Value, String, LineComment, BlockComment } in = In::Value;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (in) {
            case In::String:
                // Skips the escaped character, so an escaped quote does not end the string.
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    in = In::Value;
                break;
            case In::LineComment:
                if (c == '\n') in = In::Value;
                break;
            case In::BlockComment:
                if (c == '*' && next == '/') {
                    in = In::Value;
                    ++i;
                }
                break;
            case In::Value:
                if (c == '"') {
                    in = In::String;
                } else if (ignoreComments && c == '/' && (next == '/' || next == '*')) {
                    in = next == '/' ? In::LineComment : In::BlockComment;
                    // Steps over the star too; otherwise a slash right after it would close the
                    // comment it has just opened.
                    ++i;
                } else if (c == '[' || c == '{') {
                    // 200 open brackets pass and the 201st is reported. This index counts from 0,
                    // while bytesRead includes the offending byte, so the same place is i + 1
                    // there.
                    if (++depth > kDeepestJsonNesting) return i;
                } else if (c == ']' || c == '}') {
                    --depth;
                }
                break;
        }
    }
    return std::nullopt;
}

std::string TooDeepReason() {
    return "nested deeper than " + std::to_string(kDeepestJsonNesting) + " levels";
}

}  // namespace ts
