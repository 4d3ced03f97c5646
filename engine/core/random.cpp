/*
 * Draws floats and integers from one shared generator, so each draw shifts the results of those
 * that follow.
 */
#include "engine/core/random.h"

namespace ts {

std::mt19937& Random::Generator() {
    static std::mt19937 generator(12345u);
    return generator;
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Uniform on the closed interval: draw integers 0..2^24 inclusive.
    std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
    return min + (max - min) * (static_cast<float>(d(Generator())) / static_cast<float>(1u << 24));
}

int Random::Range(int min, int max) {
    // An empty range returns without drawing and leaves the generator's sequence where it was.
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Generator());
}

}  // namespace ts
