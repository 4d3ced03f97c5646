/*
 * Draws texts with DrawTextSheet and judges the resulting sheet by its pixels and its reported
 * measures, with no reference pictures. The pixel helpers treat a pixel as ink when its top byte
 * is not zero, and look for ink on the border and count it over the whole sheet. The first test
 * runs a table of texts and boxes through one font set and compares the line height used, the
 * padding and the line widths with what was asked. The second covers requests that must give no
 * sheet at all.
 */
#include "platform/sdl/text_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/localization/arabic_shaper.h"

namespace ts {
namespace {

// The pitch is in bytes and may exceed four times the width, so the row is found on a byte pointer
// before it is read as 32-bit pixels. The caller keeps x and y inside the sheet.
bool Inked(const SDL_Surface& sheet, int x, int y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sheet.pixels) + y * sheet.pitch);
    return (row[x] >> 24) != 0;
}

// Ink on the outermost pixels of the sheet: a letter cut there.
bool InkOnTheBorder(const SDL_Surface& sheet) {
    for (int x = 0; x < sheet.w; ++x)
        if (Inked(sheet, x, 0) || Inked(sheet, x, sheet.h - 1)) return true;
    for (int y = 0; y < sheet.h; ++y)
        if (Inked(sheet, 0, y) || Inked(sheet, sheet.w - 1, y)) return true;
    return false;
}

int InkCount(const SDL_Surface& sheet) {
    int count = 0;
    for (int y = 0; y < sheet.h; ++y)
        for (int x = 0; x < sheet.w; ++x) count += Inked(sheet, x, y);
    return count;
}

// The line height a text is drawn at: the one asked for, a smaller one at which it fits its
// box, or half the one asked for when it fits at none.
enum class Drawn { AsAsked, Smaller, AtHalf };

TEST(TextSheet, DrawsEveryLetterAndFitsTheBoxItCan) {
    struct Case {
        std::string name;
        std::string text;
        int linePixels, wrapWidth, boxHeight;
        TextAlignment alignment;
        Drawn drawn;
    };
    const std::string consent =
        "We and our partners use data from this device to show ads and to see how the game is "
        "played. You can accept or reject this use of your data.";
    // With its vowel marks, which reach above and below the line.
    const std::string arabic = ShapeArabic("مَرْحَبًا بِالْعَالَمِ", {.showTashkeel = true});
    const Case cases[] = {
        {"a label that fits", "Ten Steps", 40, 400, 60, TextAlignment::Center, Drawn::AsAsked},
        {"wrapped lines, centred", consent, 20, 410, 0, TextAlignment::Center, Drawn::AsAsked},
        {"wrapped lines, from the left", consent, 20, 410, 0, TextAlignment::Left, Drawn::AsAsked},
        {"wrapped lines, from the right", consent, 20, 410, 0, TextAlignment::Right,
         Drawn::AsAsked},
        {"more lines than the box holds", consent, 40, 600, 120, TextAlignment::Center,
         Drawn::Smaller},
        {"a word longer than the box", "Donaudampfschifffahrtsgesellschaft", 40, 300, 0,
         TextAlignment::Left, Drawn::Smaller},
        {"a word longer than the box at half the size", "Donaudampfschifffahrtsgesellschaft", 40,
         100, 0, TextAlignment::Center, Drawn::AtHalf},
        {"Arabic, unbounded", arabic, 20, 0, 0, TextAlignment::Center, Drawn::AsAsked},
        {"Arabic, wrapped from the right", arabic + " " + arabic, 40, 300, 0, TextAlignment::Right,
         Drawn::AsAsked},
    };
    FontSet fonts;
    for (const Case& c : cases) {
        // The request holds only a pointer to the runs, so they are declared here to outlive the
        // drawing.
        std::vector<TextRun> runs{{c.text, Color{0, 0, 0, 1}}};
        TextRequest request;
        request.runs = &runs;
        request.linePixels = c.linePixels;
        request.wrapWidth = c.wrapWidth;
        request.boxHeight = c.boxHeight;
        request.alignment = c.alignment;
        TextSheet sheet = DrawTextSheet(fonts, request);
        // The checks below dereference the pixels, so a missing sheet ends the whole test, later
        // cases included.
        ASSERT_TRUE(sheet.pixels) << c.name;
        // Without a minimum of ink, a blank sheet would pass the border check.
        EXPECT_GT(InkCount(*sheet.pixels), 20) << c.name;
        EXPECT_FALSE(InkOnTheBorder(*sheet.pixels)) << c.name << ": cut";

        // The lines' area is in the middle of the sheet, as wide as the box or wider.
        int areaWidth = sheet.width - 2 * sheet.padX;
        EXPECT_GE(areaWidth, c.wrapWidth) << c.name;
        EXPECT_EQ(sheet.height - 2 * sheet.padY,
                  static_cast<int>(sheet.lines.size()) * sheet.linePixels)
            << c.name;
        for (const TextLine& line : sheet.lines) EXPECT_LE(line.width, areaWidth) << c.name;

        // Rounded up: 40 gives 20, and an odd 41 would give 21.
        int half = (c.linePixels + 1) / 2;
        Drawn drawn = sheet.linePixels == c.linePixels ? Drawn::AsAsked
                      : sheet.linePixels == half       ? Drawn::AtHalf
                                                       : Drawn::Smaller;
        EXPECT_EQ(drawn, c.drawn) << c.name << ": drawn at " << sheet.linePixels;
        EXPECT_GE(sheet.linePixels, half) << c.name;
        // At half size the text is allowed to overflow, as the long word does in its 100 px box,
        // so the box limits below don't apply.
        if (drawn == Drawn::AtHalf) continue;
        if (c.wrapWidth > 0) {
            for (const TextLine& line : sheet.lines) EXPECT_LE(line.width, c.wrapWidth) << c.name;
        }
        // A height of 0 sets no limit. A box of 120 holds three lines at 40 px, or four at 30 px.
        if (c.boxHeight > 0) {
            EXPECT_LE(static_cast<int>(sheet.lines.size()) * sheet.linePixels, c.boxHeight)
                << c.name;
        }
    }
}

TEST(TextSheet, ShowsNothingForNothing) {
    FontSet fonts;
    std::vector<TextRun> empty;
    std::vector<TextRun> blank{{"   ", Color{0, 0, 0, 1}}};
    std::vector<TextRun> hello{{"Hello", Color{0, 0, 0, 1}}};
    TextRequest request;
    request.linePixels = 20;
    for (const std::vector<TextRun>* runs : {&empty, &blank}) {
        request.runs = runs;
        EXPECT_FALSE(DrawTextSheet(fonts, request).pixels);
    }
    request.runs = &hello;
    // The text has letters this time, so only the zero alpha can leave the sheet without pixels.
    request.alpha = 0;
    EXPECT_FALSE(DrawTextSheet(fonts, request).pixels) << "faded out";
}

}  // namespace
}  // namespace ts
