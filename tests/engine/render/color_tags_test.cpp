/*
 * Checks how ParseColorTags cuts a text with colour tags into runs of one colour each. Every case
 * gives a text, a base colour and the exact runs expected, and one parameterized test compares
 * them. Tags that are malformed or have no partner must stay visible as plain text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/color_tags.h"

namespace ts {
namespace {

// Grey at half strength, so a tag colour that was multiplied with the base instead of replacing it
// would show up as a wrong red or blue.
constexpr Color kBase{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

struct TagCase {
    // Becomes part of the test's name, so GoogleTest needs it to be unique and free of spaces and
    // punctuation.
    const char* name;
    std::string text;
    Color base;
    std::vector<TextRun> runs;
};

class ColorTags : public testing::TestWithParam<TagCase> {};

TEST_P(ColorTags, SplitsIntoRuns) {
    const TagCase& c = GetParam();
    EXPECT_EQ(ParseColorTags(c.text, c.base), c.runs);
}

// Alpha is multiplied while red, green and blue are replaced: hex 80 is 128, so a base alpha of
// 0.5 gives 128 / 255 * 0.5, about 0.25. A closing tag pairs with the nearest open one, which
// leaves an unpaired outer tag as text in the base colour. Empty runs are dropped and neighbours
// of equal colour are joined.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColorTags,
    testing::Values(
        TagCase{"NoTags", "03 / 10", kBase, {{"03 / 10", kBase}}}, TagCase{"Empty", "", kBase, {}},
        TagCase{"OneTag",
                "a <color=#FF0000>b</color> c",
                kBase,
                {{"a ", kBase}, {"b", kRed}, {" c", kBase}}},
        TagCase{"LowerCaseHex", "<color=#0000ff>x</color>", kBase, {{"x", kBlue}}},
        TagCase{"Nested",
                "<color=#FF0000>r<color=#0000FF>b</color>r</color>",
                kBase,
                {{"r", kRed}, {"b", kBlue}, {"r", kRed}}},
        TagCase{"AlphaMultipliesBase",
                "<color=#FF000080>x</color>",
                {1, 1, 1, 0.5f},
                {{"x", {1, 0, 0, 128.0f / 255.0f * 0.5f}}}},
        TagCase{"TagOnlyMakesNoRun", "<color=#FF0000></color>", kBase, {}},
        TagCase{"BadHexIsPlainText",
                "<color=#GG0000>x</color>",
                kBase,
                {{"<color=#GG0000>x</color>", kBase}}},
        TagCase{"ShortHexIsPlainText",
                "<color=#F00>x</color>",
                kBase,
                {{"<color=#F00>x</color>", kBase}}},
        TagCase{
            "UnclosedOpenIsPlainText", "<color=#FF0000>x", kBase, {{"<color=#FF0000>x", kBase}}},
        TagCase{"StrayCloseIsPlainText", "x</color>y", kBase, {{"x</color>y", kBase}}},
        TagCase{
            "UnterminatedTagIsPlainText", "<color=#FF0000 x", kBase, {{"<color=#FF0000 x", kBase}}},
        TagCase{"OuterUnpairedInnerPaired",
                "<color=#FF0000>a<color=#0000FF>b</color>",
                kBase,
                {{"<color=#FF0000>a", kBase}, {"b", kBlue}}},
        TagCase{"LessThanInText",
                "1 < 2 <color=#FF0000>ok</color>",
                kBase,
                {{"1 < 2 ", kBase}, {"ok", kRed}}},
        TagCase{"SameColourRunsMerge",
                "<color=#FF0000>a</color><color=#FF0000>b</color>",
                kBase,
                {{"ab", kRed}}}),
    [](const testing::TestParamInfo<TagCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ts
