/*
 * Checks how an address is passed to an outside program, with a small shell script standing as
 * that program. The script writes its argument count and its arguments to a file, which the test
 * reads once the script has ended.
 */
#include "platform/sdl/address_opener.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/log.h"
#include "tests/support/temp_dir.h"

namespace ts {
namespace {

// An opener that writes down how many arguments it got and each one in brackets.
std::filesystem::path RecordingOpener(const TempDir& dir) {
    std::filesystem::path opener = dir / "opener";
    WriteText(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" > \"" + (dir / "args").string() +
                          "\"\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"" +
                          (dir / "args").string() + "\"; done\n");
    // The script can be started only with the execute permission set.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    return opener;
}

TEST(AddressOpener, HandsTheAddressOverAsOneArgumentUntouched) {
    TempDir dir;
    const std::string addresses[] = {
        "https://example.com/privacy",
        "http://example.com/a?b=1&c=2#top",
        // Nothing here may reach a shell.
        "https://example.com/$(touch " + (dir / "ran").string() + ");`id`|x>y",
    };
    for (const std::string& address : addresses) {
        AddressOpener opener(RecordingOpener(dir).string());
        ASSERT_TRUE(opener.Open(address));
        // The file is complete only when the script has ended. Each run starts it afresh, since
        // the script's first write replaces the old content.
        opener.WaitForAll();
        // The leading 1 would differ if the address had been split into several arguments.
        EXPECT_EQ(ReadText(dir / "args"), "1\n[" + address + "]\n");
    }
    // The touch inside the third address would have made this file if a shell had run it.
    EXPECT_FALSE(std::filesystem::exists(dir / "ran"));
}

TEST(AddressOpener, AMissingOpenerIsAWarning) {
    LogCapture log;
    AddressOpener opener("/nonexistent/xdg-open");
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_TRUE(log.Contains("cannot open https://example.com", LogLevel::Warning));
}

}  // namespace
}  // namespace ts
