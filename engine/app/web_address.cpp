/*
 * Decides by text alone whether an address may be opened, without parsing it fully or looking
 * anything up.
 */
#include "engine/app/web_address.h"

#include <algorithm>
#include <cctype>

namespace ts {

namespace {

// `prefix` must be lower case, as only the characters of `text` are lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    std::string_view rest;
    if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    bool hasHost =
        !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
    return hasHost && std::none_of(address.begin(), address.end(), [](char c) {
               unsigned char u = static_cast<unsigned char>(c);
               return u <= 0x20 || u == 0x7f;
           });
}

}  // namespace ts
