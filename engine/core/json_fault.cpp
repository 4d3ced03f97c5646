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
    Json::sax_parse(text, &position, Json::input_format_t::json, true, ignoreComments);
    fault.bytesRead = position.bytesRead;
    return fault;
}

}  // namespace ts
