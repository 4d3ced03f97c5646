/*
 * Resamples sine tones and compares the result with the same tone generated directly at the target
 * rate. Equal rates must return the input exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/sound_bake/resample.h"

namespace ts::bake {
namespace {

std::vector<float> Sine(double hz, int rate, std::size_t count) {
    std::vector<float> s(count);
    for (std::size_t i = 0; i < count; ++i) {
        s[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * i / rate));
    }
    return s;
}

TEST(Resample, KeepsAToneItsPitchAndLevel) {
    struct Case {
        int from, to;
        double hz;
    };
    // 8000 Hz is fairly close to 11025 Hz, the highest frequency a 22050 Hz signal can hold, so it
    // tests the filter near its edge.
    const Case cases[] = {{22050, 44100, 1000}, {22050, 44100, 8000}, {48000, 44100, 3000}};
    for (const auto& c : cases) {
        const auto in = Sine(c.hz, c.from, static_cast<std::size_t>(c.from) / 10);
        const auto out = Resample(in, c.from, c.to);
        // A tenth of a second in: 2205 samples at 22050 Hz become 4410.
        EXPECT_EQ(out.size(), in.size() * static_cast<std::size_t>(c.to) / c.from);
        // Comparing sample by sample also catches a delay: one sample late at 1000 Hz is already
        // off by about 0.07.
        const auto expected = Sine(c.hz, c.to, out.size());
        // Away from the edges, where the filter runs out of input.
        for (std::size_t i = 100; i + 100 < out.size(); ++i) {
            ASSERT_NEAR(out[i], expected[i], 0.01f) << c.from << "->" << c.to << " at " << i;
        }
    }
}

TEST(Resample, SameRateIsUntouched) {
    const auto in = Sine(440, 44100, 500);
    EXPECT_EQ(Resample(in, 44100, 44100), in);
}

}  // namespace
}  // namespace ts::bake
