/*
 * Converts sound between sample rates by computing each output sample as a weighted sum of the
 * input samples around the same moment. The weights are a sinc curve cut to a finite width by a
 * window.
 */
#include "tools/sound_bake/resample.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ts::bake {
namespace {

constexpr int kHalfTaps = 16;

// The limit at zero is 1, and returning it directly avoids 0 / 0.
double Sinc(double x) {
    if (std::abs(x) < 1e-9) return 1.0;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

// Blackman window over [-kHalfTaps, kHalfTaps].
double Window(double x) {
    const double t = (x / kHalfTaps + 1.0) * 0.5;
    if (t <= 0.0 || t >= 1.0) return 0.0;
    const double a = 2.0 * std::numbers::pi * t;
    return 0.42 - 0.5 * std::cos(a) + 0.08 * std::cos(2.0 * a);
}

}  // namespace

std::vector<float> Resample(const std::vector<float>& input, int fromRate, int toRate) {
    if (fromRate == toRate || input.empty()) return input;
    const double ratio = static_cast<double>(toRate) / fromRate;
    // When going down, the cutoff follows the new, lower Nyquist frequency.
    const double cutoff = std::min(1.0, ratio);
    // One second at 22050 Hz becomes 44100 samples at 44100 Hz.
    const auto count = static_cast<std::size_t>(std::llround(input.size() * ratio));
    std::vector<float> output(count);
    const auto last = static_cast<long long>(input.size()) - 1;
    // Halving the rate gives cutoff 0.5, so the kernel widens from 16 to 32 input samples per
    // side.
    const auto span = static_cast<long long>(std::ceil(kHalfTaps / cutoff));
    for (std::size_t i = 0; i < count; ++i) {
        const double centre = static_cast<double>(i) / ratio;
        const auto first = static_cast<long long>(std::floor(centre)) - span;
        const auto end = static_cast<long long>(std::ceil(centre)) + span;
        double sum = 0;
        // Positions outside the input are skipped and so count as silence.
        for (long long j = std::max(0LL, first); j <= std::min(last, end); ++j) {
            const double x = (static_cast<double>(j) - centre) * cutoff;
            // The factor cutoff offsets the wider kernel and keeps the level unchanged.
            sum += input[static_cast<std::size_t>(j)] * cutoff * Sinc(x) * Window(x);
        }
        output[i] = static_cast<float>(sum);
    }
    return output;
}

}  // namespace ts::bake
