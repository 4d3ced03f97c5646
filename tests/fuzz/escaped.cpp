/*
 * Turns raw bytes into text that a C++ compiler reads back as the same bytes.
 */
#include "escaped.h"

#include <cstdio>

namespace ts {

std::string Escaped(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    // True only while the last thing written is a hex escape: byte 0x01 followed by 'A' gives
    // \x01""A.
    bool afterHex = false;
    for (char c : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and print as more than two
        // hex digits.
        auto byte = static_cast<unsigned char>(c);
        bool isHexDigit = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'f') ||
                          (byte >= 'A' && byte <= 'F');
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
            afterHex = true;
            continue;
        } else if (afterHex && isHexDigit) {
            // A hex escape would swallow the digit that follows it; split the literal.
            out += "\"\"";
            out += c;
        } else {
            out += c;
        }
        afterHex = false;
    }
    return out;
}

}  // namespace ts
