/*
 * Checks the text forms of HUD numbers: padded figures, step counts and the countdown clock.
 */
#include <gtest/gtest.h>

#include "game/hud/level_timer.h"
#include "game/hud/number_format.h"

namespace ts {
namespace {

TEST(NumberFormat, FiguresHaveAtLeastTwoDigits) {
    struct Case {
        int value;
        const char* text;
    };
    // The padding counts digits and not the sign, so -3 becomes "-03"; longer numbers are not cut.
    for (Case c : {Case{0, "00"}, {7, "07"}, {10, "10"}, {123, "123"}, {-3, "-03"}})
        EXPECT_EQ(TwoDigits(c.value), c.text) << c.value;
}

TEST(NumberFormat, StepsReadCurrentOverTotal) {
    EXPECT_EQ(StepsText(3, 10), "03 / 10");
    EXPECT_EQ(StepsText(0, 13), "00 / 13");
    // A count above the total is shown as it is, not clamped.
    EXPECT_EQ(StepsText(11, 10), "11 / 10");
}

TEST(NumberFormat, CountdownReadsMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes do not roll over into hours: 6000 / 60 gives "100:00".
    for (Case c : {Case{180, "03:00"},
                   {65, "01:05"},
                   {195, "03:15"},
                   {59, "00:59"},
                   {0, "00:00"},
                   {6000, "100:00"}})
        EXPECT_EQ(Level_Timer::ConvertSecondsToMinutesAndSeconds(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace ts
