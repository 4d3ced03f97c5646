#include "platform/sdl/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ts {
namespace {

// Ten pixels a code point, whatever the font.
float TenEach(const std::string& text, FontFace) {
    float width = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) width += 10;
    return width;
}

std::string Joined(const TextLine& line) {
    std::string text;
    for (const TextPiece& piece : line.pieces) text += piece.text;
    return text;
}

std::vector<std::string> Lines(const std::vector<TextRun>& runs, float maxWidth,
                               bool rightToLeft = false) {
    std::vector<std::string> out;
    for (const TextLine& line : LayOutText(runs, maxWidth, rightToLeft, TenEach))
        out.push_back(Joined(line));
    return out;
}

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Arabic presentation forms, as the game's shaper hands them over: visual order, so the
// first word of "A B C" is the rightmost.
const std::string kA = "\uFE8D\uFE8E";
const std::string kB = "\uFE91\uFE90";
const std::string kC = "\uFE97\uFE96";

TEST(TextLayout, BreaksAtSpacesAndNewlinesToFitTheWidth) {
    struct Case {
        std::string name;
        std::string text;
        float width;
        bool rightToLeft;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"unbounded", "Hello world", 0, false, {"Hello world"}},
        {"two words fit, the third wraps", "aaa bbb ccc", 75, false, {"aaa bbb", "ccc"}},
        {"a line exactly full", "aaa bbb ccc", 70, false, {"aaa bbb", "ccc"}},
        {"newlines, blank lines kept", "a\n\nb", 0, false, {"a", "", "b"}},
        {"a word longer than the line stands alone", "abcdefgh ij", 50, false, {"abcdefgh", "ij"}},
        {"spaces where a line breaks are dropped", "aa   bb", 30, false, {"aa", "bb"}},
        {"Arabic fills from the right: the first words go on top",
         kC + " " + kB + " " + kA,
         50,
         false,
         {kB + " " + kA, kC}},
        {"a right-to-left flag does the same for any text", "c b a", 30, true, {"b a", "c"}},
        {"nothing", "", 100, false, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines({{c.text, kRed}}, c.width, c.rightToLeft), c.lines) << c.name;
}

// Like a real font: letters next to each other are set a pixel apart more than each alone,
// so a line is wider than its words measured one by one.
float SpacedApart(const std::string& text, FontFace face) {
    float letters = TenEach(text, face);
    return letters > 0 ? letters + letters / 10 - 1 : 0;
}

TEST(TextLayout, MeasuresALineWholeAsItIsDrawn) {
    // "aaa", " " and "bbb" measure 32 + 10 + 32 = 74 one by one, "aaa bbb" 76 whole.
    std::vector<TextLine> lines = LayOutText({{"aaa bbb", kRed}}, 75, false, SpacedApart);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Joined(lines[0]), "aaa");
    EXPECT_EQ(Joined(lines[1]), "bbb");
    for (const TextLine& line : LayOutText({{"aa bb cc dd ee ff", kRed}}, 75, false, SpacedApart))
        EXPECT_LE(line.width, 75) << Joined(line);
    // Right to left the same: two Arabic words measure 21 + 10 + 21 = 52 apart, 54 together.
    std::vector<std::string> arabic;
    for (const TextLine& line :
         LayOutText({{kC + " " + kB + " " + kA, kRed}}, 53, false, SpacedApart))
        arabic.push_back(Joined(line));
    EXPECT_EQ(arabic, (std::vector<std::string>{kA, kB, kC}));
}

TEST(TextLayout, KeepsTheColoursOfTheRuns) {
    std::vector<TextLine> lines =
        LayOutText({{"Ten", kRed}, {"Steps to", kBlue}, {" go", kRed}}, 90, false, TenEach);
    ASSERT_EQ(lines.size(), 2u);
    // "TenSteps" is one word over two runs: it is not broken where the colour changes.
    ASSERT_EQ(lines[0].pieces.size(), 2u);
    EXPECT_EQ(lines[0].pieces[0].text, "Ten");
    EXPECT_EQ(lines[0].pieces[0].color, kRed);
    EXPECT_EQ(lines[0].pieces[1].text, "Steps");
    EXPECT_EQ(lines[0].pieces[1].color, kBlue);
    EXPECT_EQ(lines[0].width, 80);
    EXPECT_EQ(Joined(lines[1]), "to go");
    EXPECT_EQ(lines[1].pieces.front().color, kBlue);
    EXPECT_EQ(lines[1].pieces.back().color, kRed);
}

TEST(TextLayout, PicksTheArabicFontForArabicLetters) {
    std::vector<TextLine> lines = LayOutText({{kB + " " + kA + " 12", kRed}}, 0, false, TenEach);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].pieces.size(), 2u);
    // The space between two Arabic words stays with them, in one piece.
    EXPECT_EQ(lines[0].pieces[0].text, kB + " " + kA + " ");
    EXPECT_EQ(lines[0].pieces[0].face, FontFace::Arabic);
    EXPECT_EQ(lines[0].pieces[1].text, "12");
    EXPECT_EQ(lines[0].pieces[1].face, FontFace::Latin);
    EXPECT_EQ(lines[0].width, 80);
}

TEST(TextLayout, FindsArabic) {
    struct Case {
        std::string text;
        bool arabic;
    };
    const Case cases[] = {
        {"Level 3", false},   {"\u0645\u0631\u062D\u0628\u0627", true},
        {kA, true},           {"\u0663", true},
        {"caf\u00E9", false}, {"\xE0\x80", false},  // a broken sequence is no letter at all
    };
    for (const Case& c : cases) EXPECT_EQ(HasArabic(c.text), c.arabic) << c.text;
}

}  // namespace
}  // namespace ts
