/*
 * Parses JSON and reports a failure by line and character instead of by byte. ParseJsonText
 * catches the parser's exception, gets the number of bytes read from FaultOf, and lets PlaceOf
 * turn that into the place carried by JsonSyntaxError.
 */
#include "game/localization/json_text.h"

#include <algorithm>

#include "engine/core/json_fault.h"

namespace ts {

namespace {

struct TextPlace {
    int line = 1;
    int position = 1;
};

bool IsUtf8Continuation(char c) {
    // Bytes after the first of a multi-byte character have the form 10xxxxxx; leaving them out
    // counts each code point once.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The parser counts the bytes it read, the offending one included.
TextPlace PlaceOf(std::string_view text, size_t bytesRead) {
    size_t offset = std::min(bytesRead > 0 ? bytesRead - 1 : 0, text.size());
    std::string_view before = text.substr(0, offset);
    size_t lineStart = before.rfind('\n');
    std::string_view lineBefore =
        lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    TextPlace place;
    place.line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    place.position =
        1 + static_cast<int>(lineBefore.size() - std::count_if(lineBefore.begin(), lineBefore.end(),
                                                               IsUtf8Continuation));
    return place;
}

}  // namespace

// The base is built first, so the message still reads the whole reason before it is moved into
// reason_.
JsonSyntaxError::JsonSyntaxError(int line, int position, std::string reason)
    : std::runtime_error("Line " + std::to_string(line) + ", Position " + std::to_string(position) +
                         ": " + reason),
      line_(line),
      position_(position),
      reason_(std::move(reason)) {}

Json ParseJsonText(std::string_view text) {
    try {
        // The arguments mean no callback, exceptions on, and comments skipped.
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& e) {
        JsonFault fault = FaultOf(text, e, true);
        TextPlace place = PlaceOf(text, fault.bytesRead);
        throw JsonSyntaxError(place.line, place.position, fault.reason);
    }
}

}  // namespace ts
