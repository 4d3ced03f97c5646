/*
 * Runs IsWebAddress over a table of addresses, each with its expected verdict; scheme, host and
 * the characters used all count.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/web_address.h"

namespace ts {
namespace {

TEST(WebAddressTest, OnlyHttpAndHttpsAddressesWithAHostPass) {
    struct Case {
        // Held as std::string so that the entry with a zero byte keeps its tail: 20 characters of
        // address, the zero and the x make the 22 given there.
        std::string address;
        bool accepted;
    };
    // The scheme may be in upper case, but nothing is trimmed: one leading space is enough for a
    // refusal.
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/Path?q=1#top", true},
        {"https://example.com/a%20b", true},
        {"https://", false},
        {"https:///path", false},
        {"http://?q", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"market://details?id=game", false},
        {"example.com", false},
        {"", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/;rm -rf ~", false},
        {"https://example.com/$(reboot)", true},
        {std::string("https://example.com/\0x", 22), false},
        {"https://example.com/\x7f", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.address), c.accepted) << c.address;
}

}  // namespace
}  // namespace ts
