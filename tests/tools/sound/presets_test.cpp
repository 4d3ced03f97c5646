/*
 * Renders the built-in effects and the main music track and measures the samples: length,
 * loudness, peak, clean ends and repeatability. The effect checks are parameterised over
 * AllPresets, so a new preset is covered as soon as it joins that list. The music checks look at
 * the seam where the track loops and at silence inside it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tools/sound_bake/music.h"
#include "tools/sound_bake/presets.h"

namespace ts::bake {
namespace {

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

// Covers samples from up to but not including to. The range must not be empty, since its length is
// the divisor. The sum is kept in double so that many small squares are not lost to float
// rounding.
float Rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

class PresetTest : public testing::TestWithParam<Preset> {};

TEST_P(PresetTest, IsAudibleUnclippedAndOfItsLength) {
    const Preset& preset = GetParam();
    const auto samples = RenderPreset(preset, 0);

    EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::lround(preset.duration * kSampleRate)));
    EXPECT_GT(preset.duration, 0.05f);
    EXPECT_LT(preset.duration, 2.0f);
    // The preset's declared peak is the level actually reached, not just an upper limit.
    EXPECT_NEAR(Peak(samples), preset.peak, 1e-4f);
    EXPECT_LT(preset.peak, 0.95f) << "no headroom left for the 16-bit conversion";
    EXPECT_GT(Rms(samples, 0, samples.size()), 0.03f) << "too quiet to hear";
    EXPECT_LT(std::abs(samples.front()), 1e-3f) << "starts with a click";
    EXPECT_LT(std::abs(samples.back()), 1e-3f) << "ends with a click";
    for (float s : samples) ASSERT_TRUE(std::isfinite(s));
}

TEST_P(PresetTest, IsDeterministicAndVariantsDiffer) {
    const Preset& preset = GetParam();
    const auto first = RenderPreset(preset, 0);
    // Compared exactly, without a tolerance: noise or random detail in a preset must come from a
    // fixed seed.
    EXPECT_EQ(first, RenderPreset(preset, 0));
    const auto variant = RenderPreset(preset, 1);
    // A variant may change the sound but not its length, which depends on the preset's duration
    // alone.
    EXPECT_EQ(variant.size(), first.size());
    EXPECT_NE(variant, first);
    EXPECT_EQ(variant, RenderPreset(preset, 1));
}

INSTANTIATE_TEST_SUITE_P(AllPresets, PresetTest, testing::ValuesIn(AllPresets()),
                         [](const testing::TestParamInfo<Preset>& info) {
                             // This becomes part of the test's name, and GoogleTest accepts only
                             // letters, digits and underscores there, so preset names have to keep
                             // to those.
                             return std::string(info.param.name);
                         });

TEST(PresetCatalogue, NamesAreUniqueAndFindable) {
    std::set<std::string_view> names;
    for (const auto& p : AllPresets()) {
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
        // Addresses are compared, so p must be a reference into the catalogue; a copy made by the
        // loop would never match.
        EXPECT_EQ(FindPreset(p.name), &p);
    }
    EXPECT_EQ(FindPreset("no such preset"), nullptr);
}

TEST(Music, MainTrackLoopsSeamlesslyWithoutGaps) {
    const MusicTrack* track = FindMusic("main");
    ASSERT_NE(track, nullptr);
    const auto samples = track->render();
    const double seconds = static_cast<double>(samples.size()) / kSampleRate;
    EXPECT_GE(seconds, 16.0);
    EXPECT_LE(seconds, 30.0);
    EXPECT_LT(Peak(samples), 0.95f);
    EXPECT_EQ(samples, track->render());

    // Across the loop point the wave moves no more than it does between neighbours on
    // either side of it: notes ringing at the end carry on at the start.
    const std::size_t n = samples.size();
    // The largest step between neighbouring samples among the 63 pairs at each end of the track.
    // It serves as the yardstick for the jump from the last sample back to the first, so the limit
    // adapts to how loud and bright the music is there.
    float nearbyStep = 0;
    for (std::size_t i = 1; i < 64; ++i) {
        nearbyStep = std::max({nearbyStep, std::abs(samples[i] - samples[i - 1]),
                               std::abs(samples[n - i] - samples[n - i - 1])});
    }
    EXPECT_LE(std::abs(samples.front() - samples.back()), 2 * nearbyStep);

    // Every half second has something playing.
    const std::size_t window = kSampleRate / 2;
    // The windows do not overlap, and a remainder shorter than half a second at the end is not
    // measured.
    for (std::size_t from = 0; from + window <= samples.size(); from += window) {
        EXPECT_GT(Rms(samples, from, from + window), 0.02f)
            << "near " << from / kSampleRate << " s";
    }
}

TEST(Music, UnknownTrackIsNotFound) {
    EXPECT_EQ(FindMusic("jazz"), nullptr);
}

}  // namespace
}  // namespace ts::bake
