#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/type_info.h"

namespace ts {

// A JSON text that does not parse, with the place a person editing it needs: the line and
// the position in that line (in characters, so Arabic lines count letters, not bytes), both
// from 1. what() reads "Line {line}, Position {position}: {reason}".
class JsonSyntaxError : public std::runtime_error {
  public:
    JsonSyntaxError(int line, int position, std::string reason);

    int line() const { return line_; }
    int position() const { return position_; }
    const std::string& reason() const { return reason_; }

  private:
    int line_;
    int position_;
    std::string reason_;
};

// Parses any JSON value; // and /* */ comments are allowed, as in every asset file.
// Throws JsonSyntaxError.
Json ParseJsonText(std::string_view text);

}  // namespace ts
