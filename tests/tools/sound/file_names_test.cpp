/*
 * Checks the file names made from clip names: a readable lower-case start, then a part that keeps
 * similar names apart, then the extension. The names must be stable between calls, limited to
 * plain ASCII characters and bounded in length.
 */
#include <gtest/gtest.h>

#include <set>

#include "tools/sound_bake/file_names.h"

namespace ts::bake {
namespace {

TEST(SafeFileName, KeepsAReadablePartAndAHashOfTheExactName) {
    struct Case {
        const char* name;
        const char* readable;
    };
    const Case cases[] = {
        {"Pick", "pick-"},
        {"Intro Level 1", "intro_level_1-"},
        {"  Door (3)!  ", "door_3-"},
        {"../../etc/passwd", "etc_passwd-"},
        {"أهلا بك", "clip-"},
        {"Café au lait", "caf_au_lait-"},
    };
    for (const auto& c : cases) {
        const std::string file = SafeFileName(c.name, "wav");
        EXPECT_EQ(file.rfind(c.readable, 0), 0u) << c.name << " -> " << file;
        // Eight characters of hash and four of ".wav" follow the readable part, so "Pick" gives 5
        // + 8 + 4 = 17 characters.
        EXPECT_EQ(file.size(), std::string(c.readable).size() + 8 + 4) << file;
        EXPECT_TRUE(file.ends_with(".wav"));
        EXPECT_EQ(file.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-."),
                  std::string::npos)
            << file;
    }
}

TEST(SafeFileName, NamesThatLookAlikeStayApart) {
    // Several of these reduce to the same readable part, and the Arabic and empty names have no
    // ASCII letters to keep, so only the hash separates them.
    const char* names[] = {"Pick up", "pick-up", "PICK UP", "Pick up ", "أهلا", "مرحبا", ""};
    std::set<std::string> files;
    for (const char* n : names) EXPECT_TRUE(files.insert(SafeFileName(n, "wav")).second) << n;
    EXPECT_EQ(SafeFileName("Pick up", "wav"), SafeFileName("Pick up", "wav"));
}

TEST(SafeFileName, LongNamesAreShortened) {
    const std::string file = SafeFileName(std::string(300, 'a'), "wav");
    // The limit includes the hash and the extension.
    EXPECT_LE(file.size(), 60u);
}

}  // namespace
}  // namespace ts::bake
